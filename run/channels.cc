#include "run/channels.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "input/descriptor_line_sources.h"
#include "platform/file_identity.h"
#include "platform/file_open.h"
#include "platform/file_system.h"
#include "platform/full_path.h"
#include "platform/process_ending.h"
#include "platform/standard_descriptors.h"
#include "run/input_channels.h"
#include "run/open_failure.h"
#include "run/output_channel.h"

Channels::Channels(const ChannelSetting& setting)
    : consoleInput_(std::make_unique<ConsoleInputChannel>(
          kConsoleInputUnit, setting.standardInput, setting.fort5, &files_,
          ChannelFile::kConsoleInput)),
      defaultInput_(std::make_unique<ConsoleInputChannel>(
          kDefaultInputUnit, setting.standardInput, setting.forRead, &files_,
          ChannelFile::kDefaultInput)),
      consoleOutput_(std::make_unique<OutputChannel>(closed_, kConsoleOutputUnit,
                                                     setting.standardOutput, setting.forPrint,
                                                     &files_, ChannelFile::kConsoleOutput)),
      report_(std::make_unique<OutputChannel>(closed_, kReportUnit, setting.standardOutput,
                                              setting.fort6, &files_,
                                              ChannelFile::kReportRedirect)),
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
  OpenedFile f;
  Status openStatus;
  const NameStatus status = formFullPath(answer, &path);
  if (status != NameStatus::kOk) {
    failure = nameFailure(status, kReportUnit, path);
  } else if (files_.clashes(ChannelFile::kReport, path)) {
    // The report would overwrite the input file being read, which the run
    // would then read back, or a file another channel writes: refused
    // before the file is touched.
    failure = {ConditionKind::kCannotOverwrite, kReportUnit, path};
  } else if (!openFile(path, how, &f, &openStatus)) {
    // The open waits for a FIFO's reader, so it comes before any lock.
    failure = openFailure(openStatus.osError(), kReportUnit, path);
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
    const bool reconnected = report_->reconnect(reportFile, &failure);
    files_.disconnected(ChannelFile::kReportRedirect);
    files_.connected(ChannelFile::kReport, f.fd);
    if (reconnected) return;
  }
  raiseCondition(failure);
}

namespace {

// True when answer names a valid full path that denotes the file fd holds
// open (by any name).
bool answerNamesOpenFile(std::string_view answer, int fd) {
  FullPathText path;
  FileIdentity named, open;
  return formValidFullPath(answer, &path) && identifyPath(path.text, &named) &&
         identifyDescriptor(fd, &open) && named.device == open.device &&
         named.inode == open.inode;
}

}  // namespace

void Channels::connectInputFile(std::string_view answer) {
  std::optional<FileLineSource>& file = input_->file;
  // The same file (not merely the same name) keeps its position. Asked
  // before every problem of an input file, so the name is formed without
  // the heap; anything else takes the path below.
  if (file && answerNamesOpenFile(answer, file->fd())) return;
  std::string path;
  if (const NameStatus status = formFullPath(answer, &path); status != NameStatus::kOk) {
    raiseCondition(nameFailure(status, kInputFileUnit, path));
  }
  if (file && namesOpenFile(path, file->fd())) return;
  // Known as a file that the run reads before anything else is decided:
  // whatever happens next, even a close on the signal thread, no channel
  // writes it, and held records meant for it are dropped.
  files_.named(ChannelFile::kInput, path);
  // A file that a channel writes is no input: it would read back what the
  // run writes (FOR_PRINT's file, named before the input file, say).
  if (files_.clashes(ChannelFile::kInput, path)) {
    raiseCondition({ConditionKind::kCannotOverwrite, kInputFileUnit, path});
  }
  file.reset();
  // Read only: the program never writes its input, and a write end of its
  // own on a FIFO would keep the file from ever ending. The open of a FIFO
  // waits for a writer; no lock is held here.
  OpenedFile f;
  Status openStatus;
  if (!openFile(path, OpenHow::kExistingReadOnly, &f, &openStatus)) {
    raiseCondition(openFailure(openStatus.osError(), kInputFileUnit, path));
  }
  files_.connected(ChannelFile::kInput, f.fd);
  file.emplace(f.fd, kInputFileUnit, path);
  releaseHeldRecords();
}

void Channels::noInputFile() { releaseHeldRecords(); }

void Channels::releaseHeldRecords() {
  consoleOutput_->releaseHeldRecords();
  report_->releaseHeldRecords();
}

void Channels::writeHeldOutput() {
  consoleOutput_->writeHeldOutput();
  report_->writeHeldOutput();
}

bool Channels::readsFile(int fd) const {
  FileIdentity id;
  return identifyDescriptor(fd, &id) && files_.readsFile(id);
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
