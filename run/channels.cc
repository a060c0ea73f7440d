#include "run/channels.h"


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
#include "platform/standard_descriptors.h"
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

Redirect redirectFor(const std::string& value) {
  Redirect r;
  if (trimAnswer(value).empty()) return r;
  r.active = true;
  r.status = formFullPath(value, &r.fullPath);
  return r;
}

}  // namespace

// Units 5 and -4: standard input, or the file their variable names.
class ConsoleInputChannel final : public LineSource {
 public:
  ConsoleInputChannel(int unit, int standardInput, const std::string& variableValue)
      : unit_(unit),
        redirect_(redirectFor(variableValue)),
        console_(standardInput, unit, kConsoleInName) {}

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

namespace {

// Connects a console output channel (unit -1, or unit 6 before the report
// file) to standard output or to the file its variable names, which is
// written from its start. Returns false and fills *failure when the file
// cannot be opened.
bool connectConsoleOutput(OutputFile* out, int unit, int standardOutput,
                          const std::string& variableValue, Condition* failure) {
  const Redirect redirect = redirectFor(variableValue);
  if (!redirect.active) {
    *out = OutputFile{};
    out->fd = standardOutput;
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

// An opened file that the channels will never use: the process is ending.
void discard(const OutputFile& file) {
  if (file.owned) {
    OutputFile unused = file;
    Condition ignored;
    unused.handling = RecordHandling::kPlain;  // nothing was written to end
    closeOutputFile(&unused, &ignored);
  }
}

}  // namespace

// Unit -1 and unit 6. Each record write holds the channel's own lock; a
// refused write raises its condition after the lock is released, so that
// the condition handler can close the channels.
class OutputChannel final : public RecordSink {
 public:
  OutputChannel(const Channels& table, int unit, int standardOutput, std::string variableValue)
      : table_(table),
        unit_(unit),
        standardOutput_(standardOutput),
        variableValue_(std::move(variableValue)) {}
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
    onStandardOutput_ = file_.fd >= 0 && !file_.owned;
  }

  // The channel's first record: opens its file, without the lock.
  void connectAtFirstUse();

  const Channels& table_;
  int unit_;
  int standardOutput_;
  std::string variableValue_;
  bool everConnected_ = false;  // used by the run's thread only
  std::mutex lock_;  // held around each record write and the close
  OutputFile file_;  // guarded by lock_
  std::atomic<bool> onStandardOutput_{false};
};

void OutputChannel::connectAtFirstUse() {
  OutputFile next;
  Condition failure{};
  if (!connectConsoleOutput(&next, unit_, standardOutput_, variableValue_, &failure)) {
    raiseCondition(failure);
  }
  everConnected_ = true;
  std::lock_guard<std::mutex> guard(lock_);
  if (table_.closed()) {
    discard(next);
    return;
  }
  connected(std::move(next));
}

void OutputChannel::writeRecord(std::string_view record) {
  if (table_.closed()) return;
  if (!everConnected_) connectAtFirstUse();
  Condition failure{};
  WriteOutcome outcome;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (table_.closed()) return;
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
  if (table_.closed()) {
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

Channels::Channels(const ChannelSetting& setting)
    : consoleInput_(std::make_unique<ConsoleInputChannel>(kConsoleInputUnit,
                                                          setting.standardInput, setting.fort5)),
      defaultInput_(std::make_unique<ConsoleInputChannel>(kDefaultInputUnit,
                                                          setting.standardInput, setting.forRead)),
      consoleOutput_(std::make_unique<OutputChannel>(*this, kConsoleOutputUnit,
                                                     setting.standardOutput, setting.forPrint)),
      report_(std::make_unique<OutputChannel>(*this, kReportUnit, setting.standardOutput,
                                              setting.fort6)),
      input_(std::make_unique<InputChannel>()) {}

Channels::~Channels() {
  Condition ignored;
  closeAll(&ignored);
}

ChannelSetting ChannelSetting::fromEnvironment() {
  auto value = [](const char* name) {
    const char* v = std::getenv(name);
    return std::string(v != nullptr ? v : "");
  };
  return ChannelSetting{.standardInput = kStandardInput,
                        .standardOutput = kStandardOutput,
                        .fort5 = value("FORT5"),
                        .forRead = value("FOR_READ"),
                        .forPrint = value("FOR_PRINT"),
                        .fort6 = value("FORT6")};
}

RecordSink& Channels::consoleOutput() { return *consoleOutput_; }
RecordSink& Channels::report() { return *report_; }
LineSource& Channels::consoleInput() { return *consoleInput_; }
LineSource& Channels::defaultConsoleInput() { return *defaultInput_; }
LineSource& Channels::input() { return *input_; }

void Channels::connectReportFile(std::string_view answer, bool replace) {
  const OpenHow how = replace ? OpenHow::kExisting : OpenHow::kCreateNew;
  Condition failure{};
  std::string path;
  const NameStatus status = formFullPath(answer, &path);
  if (status != NameStatus::kOk) {
    failure = nameFailure(status, kReportUnit, path);
  } else if (replace && input_->file && namesOpenFile(path, input_->file->fd())) {
    // The report would overwrite the input file being read, which the run
    // would then read back: refused before the file is touched.
    failure = {ConditionKind::kCannotOverwrite, kReportUnit, path};
  } else if (const OpenedFile f = openFile(path, how); f.fd < 0) {
    // The open waits for a FIFO's reader, so it comes before any lock.
    failure = openFailure(f.error, kReportUnit, path);
  } else {
    // Leaving standard output (or the file FORT6 named) closes that
    // connection; standard output itself stays open.
    const OutputFile reportFile{.fd = f.fd,
                                .owned = true,
                                .readOnly = f.readOnly,
                                .setEndAtFirstRecord = replace && f.regular,
                                .regular = f.regular,
                                .waitsWithWake = f.nonBlocking,
                                .handling = RecordHandling::kCarriageControl,
                                .unit = kReportUnit,
                                .fileName = path};
    if (report_->reconnect(reportFile, &failure)) return;
  }
  raiseCondition(failure);
}

void Channels::connectInputFile(std::string_view answer) {
  std::optional<FileLineSource>& file = input_->file;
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

bool Channels::reportFileExists(std::string_view answer) {
  std::string path;
  if (formFullPath(answer, &path) != NameStatus::kOk) return false;
  return existsAsNonDirectory(path);
}

void Channels::createReportFile(std::string_view answer) { connectReportFile(answer, false); }
void Channels::replaceReportFile(std::string_view answer) { connectReportFile(answer, true); }

bool Channels::closeAll(Condition* failure) {
  std::lock_guard<std::mutex> guard(lock_);
  if (closed_) return true;
  closed_ = true;  // from here on, record writes do nothing
  // The report file first: its pending line end is the one write that can
  // fail here.
  const bool reportClosed = report_->close(failure);
  Condition ignored;
  consoleOutput_->close(&ignored);
  return reportClosed;
}

// No exit(): the signal thread is still waiting, and static destructors
// must not run under it.
void normalStop(Channels& channels) {
  if (!claimProcessEnd()) waitForProcessEnd();
  Condition failure{};
  if (!channels.closeAll(&failure)) raiseCondition(failure);
  endProcess(0);
}
