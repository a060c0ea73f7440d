// The channel table. Every channel connects on first use; the table is
// created at the first use of any channel and lives until the process
// ends (it is never destroyed, so that a console event handler running
// while the main thread exits still finds it).
//
// Lock discipline: the signal thread may close the channels while the run
// is anywhere. No lock that the close takes is ever held across a system
// call that can block for ever: files are opened before any lock is taken
// (the open of a FIFO waits for its other end), and a write that can wait
// for a stalled reader waits in poll(2) with the wake descriptor, which
// the ending path rouses before it closes. The input channels belong to
// the run's thread alone; the end of the process closes their
// descriptors.
#include "run/channels.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "condition/condition.h"
#include "input/descriptor_line_sources.h"
#include "platform/file_open.h"
#include "platform/file_system.h"
#include "platform/full_path.h"
#include "platform/process_ending.h"
#include "run/open_failure.h"
#include "run/output_file.h"

namespace {

constexpr char kConsoleInName[] = "CONIN$";
constexpr char kConsoleOutName[] = "CONOUT$";

Condition nameFailure(NameStatus status, int unit, const std::string& path) {
  const ConditionKind kind =
      status == NameStatus::kInvalid ? ConditionKind::kFileNameError : ConditionKind::kFileNotFound;
  return {kind, unit, path};
}

Condition openFailure(int error, int unit, const std::string& path) {
  Condition c = openFailureCondition(error);
  c.unit = unit;
  c.fileName = path;
  return c;
}

// A console channel's environment variable: set to a name that is not
// blank, it sends the channel to that file instead of the standard stream.
struct Redirect {
  bool active = false;
  NameStatus status = NameStatus::kOk;
  std::string fullPath;
};

Redirect redirectFor(const char* variable) {
  Redirect r;
  const char* value = std::getenv(variable);
  if (value == nullptr || trimAnswer(value).empty()) return r;
  r.active = true;
  r.status = formFullPath(value, &r.fullPath);
  return r;
}

// Units 5 and -4: standard input, or the file their variable names.
class ConsoleInputChannel final : public LineSource {
 public:
  ConsoleInputChannel(int unit, const char* variable)
      : unit_(unit), redirect_(redirectFor(variable)), console_(0, unit, kConsoleInName) {}

  bool readLine(char* buf, std::size_t keep, std::size_t* length) override {
    if (!redirect_.active) return console_.readLine(buf, keep, length);
    if (!file_) open();
    return file_->readLine(buf, keep, length);
  }
  int unit() const override { return unit_; }
  const std::string& fileName() const override {
    return redirect_.active ? redirect_.fullPath : console_.fileName();
  }

 private:
  void open() {
    if (redirect_.status != NameStatus::kOk) {
      raiseCondition(nameFailure(redirect_.status, unit_, redirect_.fullPath));
    }
    const OpenedFile f = openFile(redirect_.fullPath, OpenHow::kExistingReadOnly);
    if (f.fd < 0) raiseCondition(openFailure(f.error, unit_, redirect_.fullPath));
    file_.emplace(f.fd, unit_, redirect_.fullPath);
  }

  int unit_;
  Redirect redirect_;
  ConsoleLineSource console_;
  std::optional<FileLineSource> file_;
};

// Unit 7: nothing until connectInputFile; reads as ended until then.
class InputChannel final : public LineSource {
 public:
  bool readLine(char* buf, std::size_t keep, std::size_t* length) override {
    return file ? file->readLine(buf, keep, length) : false;
  }
  int unit() const override { return kInputFileUnit; }
  const std::string& fileName() const override { return file ? file->fileName() : noName_; }

  std::optional<FileLineSource> file;

 private:
  std::string noName_;
};

// Connects a console output channel (unit -1, or unit 6 before the report
// file) to standard output or to the file its variable names, which is
// written from its start. Returns false and fills *failure when the file
// cannot be opened.
bool connectConsoleOutput(OutputFile* out, int unit, const char* variable, Condition* failure) {
  const Redirect redirect = redirectFor(variable);
  if (!redirect.active) {
    *out = OutputFile{};
    out->fd = STDOUT_FILENO;
    out->unit = unit;
    out->fileName = kConsoleOutName;
    return true;
  }
  if (redirect.status != NameStatus::kOk) {
    *failure = nameFailure(redirect.status, unit, redirect.fullPath);
    return false;
  }
  const OpenedFile f = openFile(redirect.fullPath, OpenHow::kExistingOrNew);
  if (f.fd < 0) {
    *failure = openFailure(f.error, unit, redirect.fullPath);
    return false;
  }
  *out = OutputFile{.fd = f.fd,
                    .owned = true,
                    .readOnly = f.readOnly,
                    .setEndAtFirstRecord = f.regular,
                    .regular = f.regular,
                    .waitsWithWake = f.nonBlocking,
                    .handling = RecordHandling::kPlain,
                    .unit = unit,
                    .fileName = redirect.fullPath};
  return true;
}

struct ChannelTable;
ChannelTable& table();

// Unit -1 and unit 6. Each record write holds the channel's own lock; a
// refused write raises its condition after the lock is released, so that
// the condition handler can close the channels.
class OutputChannel final : public RecordSink {
 public:
  OutputChannel(int unit, const char* variable) : unit_(unit), variable_(variable) {}
  void writeRecord(std::string_view record) override;

  // Replaces the connection (the report file takes over from standard
  // output); next is open already. Returns false and fills *failure when
  // the old connection's close fails.
  bool reconnect(OutputFile next, Condition* failure);

  // Closes the connection. A connection to standard output itself has
  // nothing to write or close, so its close does not wait for the lock:
  // a record write held up by a full pipe must not hold up the end of the
  // process.
  bool close(Condition* failure);

 private:
  void connected(OutputFile next) {
    file_ = std::move(next);
    onStandardOutput_ = file_.fd == STDOUT_FILENO && !file_.owned &&
                        file_.handling == RecordHandling::kPlain;
  }

  // The channel's first record: opens its file, without the lock.
  void connectAtFirstUse();

  int unit_;
  const char* variable_;
  bool everConnected_ = false;  // used by the run's thread only
  std::mutex lock_;  // held around each record write and the close
  OutputFile file_;  // guarded by lock_
  std::atomic<bool> onStandardOutput_{false};
};

struct ChannelTable {
  // Held around the close; a record write holds its channel's lock instead.
  std::mutex lock;
  std::atomic<bool> closed{false};
  ConsoleInputChannel consoleInput{kConsoleInputUnit, "FORT5"};
  ConsoleInputChannel defaultInput{kDefaultInputUnit, "FOR_READ"};
  OutputChannel consoleOutput{kConsoleOutputUnit, "FOR_PRINT"};
  OutputChannel report{kReportUnit, "FORT6"};
  InputChannel input;
};

ChannelTable& table() {
  static ChannelTable* channels = new ChannelTable;
  return *channels;
}

// An opened file that the channels will never use: the process is ending.
void discard(const OutputFile& file) {
  if (file.owned) {
    OutputFile unused = file;
    Condition ignored;
    unused.handling = RecordHandling::kPlain;  // nothing was written to end
    closeOutputFile(&unused, &ignored);
  }
}

void OutputChannel::connectAtFirstUse() {
  OutputFile next;
  Condition failure{};
  if (!connectConsoleOutput(&next, unit_, variable_, &failure)) raiseCondition(failure);
  everConnected_ = true;
  std::lock_guard<std::mutex> guard(lock_);
  if (table().closed) {
    discard(next);
    return;
  }
  connected(std::move(next));
}

void OutputChannel::writeRecord(std::string_view record) {
  if (table().closed) return;
  if (!everConnected_) connectAtFirstUse();
  Condition failure{};
  WriteOutcome outcome;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (table().closed) return;
    outcome = writeOutputRecord(&file_, record, &failure);
  }
  switch (outcome) {
    case WriteOutcome::kWritten:
      return;
    case WriteOutcome::kWoken:
      // Another thread is ending the process and closes this channel next.
      if (!thisThreadEndsProcess()) waitForProcessEnd();
      return;
    case WriteOutcome::kFailed:
      raiseCondition(failure);
  }
}

bool OutputChannel::reconnect(OutputFile next, Condition* failure) {
  everConnected_ = true;
  std::lock_guard<std::mutex> guard(lock_);
  if (table().closed) {
    discard(next);
    return true;
  }
  const bool closed = closeOutputFile(&file_, failure);
  connected(std::move(next));
  return closed;
}

bool OutputChannel::close(Condition* failure) {
  if (onStandardOutput_) return true;
  std::lock_guard<std::mutex> guard(lock_);
  return closeOutputFile(&file_, failure);
}

void connectReportFile(std::string_view answer, OpenHow how) {
  Condition failure{};
  std::string path;
  const NameStatus status = formFullPath(answer, &path);
  if (status != NameStatus::kOk) {
    failure = nameFailure(status, kReportUnit, path);
  } else if (const OpenedFile f = openFile(path, how); f.fd < 0) {
    failure = openFailure(f.error, kReportUnit, path);
  } else {
    // Leaving standard output (or the file FORT6 named) closes that
    // connection; standard output itself stays open.
    // The open waits for a FIFO's reader, so it comes before any lock.
    if (table().report.reconnect(OutputFile{.fd = f.fd,
                                            .owned = true,
                                            .readOnly = f.readOnly,
                                            .setEndAtFirstRecord =
                                                how == OpenHow::kExisting && f.regular,
                                            .regular = f.regular,
                                            .waitsWithWake = f.nonBlocking,
                                            .handling = RecordHandling::kCarriageControl,
                                            .unit = kReportUnit,
                                            .fileName = path},
                                 &failure)) {
      return;
    }
  }
  raiseCondition(failure);
}

}  // namespace

RecordSink& consoleOutput() { return table().consoleOutput; }
RecordSink& reportChannel() { return table().report; }
LineSource& consoleInput() { return table().consoleInput; }
LineSource& defaultConsoleInput() { return table().defaultInput; }
LineSource& inputChannel() { return table().input; }

void connectInputFile(std::string_view answer) {
  std::optional<FileLineSource>& file = table().input.file;
  std::string path;
  if (const NameStatus status = formFullPath(answer, &path); status != NameStatus::kOk) {
    raiseCondition(nameFailure(status, kInputFileUnit, path));
  }
  // The same file (not merely the same name) keeps its position.
  if (file && namesOpenFile(path, file->fd())) return;
  file.reset();
  // Read only: the program never writes its input, and a write end of its
  // own on a FIFO would keep the file from ever ending. The open of a FIFO
  // waits for a writer; no lock is held here.
  const OpenedFile f = openFile(path, OpenHow::kExistingReadOnly);
  if (f.fd < 0) raiseCondition(openFailure(f.error, kInputFileUnit, path));
  file.emplace(f.fd, kInputFileUnit, path);
}

bool reportFileExists(std::string_view answer) {
  std::string path;
  if (formFullPath(answer, &path) != NameStatus::kOk) return false;
  return existsAsNonDirectory(path);
}

void createReportFile(std::string_view answer) { connectReportFile(answer, OpenHow::kCreateNew); }
void replaceReportFile(std::string_view answer) { connectReportFile(answer, OpenHow::kExisting); }

bool closeAllChannels(Condition* failure) {
  ChannelTable& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  if (t.closed) return true;
  t.closed = true;  // from here on, record writes do nothing
  // The report file first: its pending line end is the one write that can
  // fail here.
  const bool reportClosed = t.report.close(failure);
  Condition ignored;
  t.consoleOutput.close(&ignored);
  return reportClosed;
}

// No exit(): the signal thread is still waiting, and static destructors
// must not run under it.
void normalStop() {
  if (!claimProcessEnd()) waitForProcessEnd();
  Condition failure{};
  if (!closeAllChannels(&failure)) raiseCondition(failure);
  endProcess(0);
}
