#include "run/output_channel.h"

#include <thread>
#include <utility>

#include "platform/file_identity.h"
#include "platform/file_open.h"
#include "platform/process_ending.h"
#include "run/console_redirect.h"
#include "run/open_failure.h"

namespace {

// Connects a console output channel (unit -1, or unit 6 before the report
// file) to standard output or to the file its variable names, which is
// written from its start. Returns false and fills *failure when the file
// cannot be opened, or when another channel reads or writes it (cannot
// overwrite existing file, before it is touched).
bool connectConsoleOutput(OutputFile* out, int unit, int standardOutput,
                          const std::string& variableValue, ChannelFiles* files,
                          ChannelFile slot, Condition* failure) {
  const Redirect redirect = redirectFor(variableValue);
  if (!redirect.active) {
    *out = OutputFile{};
    out->fd = standardOutput;
    out->unit = unit;
    out->fileName = "CONOUT$";
    return true;
  }
  if (redirect.status != NameStatus::kOk) {
    *failure = nameFailure(redirect.status, unit, redirect.fullPath);
    return false;
  }
  if (files->clashes(slot, redirect.fullPath)) {
    *failure = {ConditionKind::kCannotOverwrite, unit, redirect.fullPath};
    return false;
  }
  OpenedFile f;
  Status status;
  if (!openFile(redirect.fullPath, OpenHow::kExistingOrNew, &f, &status)) {
    *failure = openFailure(status.osError(), unit, redirect.fullPath);
    return false;
  }
  files->connected(slot, f.fd);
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
    Status ignored;
    unused.handling = RecordHandling::kPlain;  // nothing was written to end
    closeOutputFile(&unused, &ignored);
  }
}

}  // namespace

void OutputChannel::connectAtFirstUse() {
  OutputFile next;
  Condition failure{};
  if (!connectConsoleOutput(&next, unit_, standardOutput_, variableValue_, files_, redirectSlot_,
                            &failure)) {
    raiseCondition(failure);
  }
  everConnected_ = true;
  if (!beginUse()) {
    discard(next);
    return;
  }
  const bool hold = holdRegularFile_ && next.regular && !next.readOnly;
  {
    std::lock_guard<std::mutex> guard(holdLock_);
    connected(std::move(next));
    holding_ = hold;
  }
  endUse();
}

bool OutputChannel::writeHeldRecords(Status* failure) {
  if (!holding_) return true;
  const std::vector<std::string> records = std::move(held_);
  held_.clear();
  bool written = true;
  FileIdentity id;
  if (!identifyDescriptor(file_.fd, &id) || !files_->readsFile(id)) {
    for (const std::string& record : records) {
      if (writeOutputRecord(&file_, record, failure) == WriteOutcome::kFailed) {
        written = false;
        break;
      }
    }
  }
  holding_.store(false, std::memory_order_release);
  return written;
}

bool OutputChannel::closeConnection(Status* failure) {
  std::lock_guard<std::mutex> guard(holdLock_);
  const bool written = writeHeldRecords(failure);
  Status closeFailure;
  const bool closed = closeOutputFile(&file_, written ? failure : &closeFailure);
  return written && closed;
}

void OutputChannel::releaseHeldRecords() {
  holdRegularFile_ = false;
  if (!holding_ || !beginUse()) return;  // a closed table: its close writes them
  Status failure;
  int unit = 0;
  bool written = true;
  {
    std::lock_guard<std::mutex> guard(holdLock_);
    unit = file_.unit;
    written = writeHeldRecords(&failure);
  }
  endUse();
  if (!written) raiseCondition(conditionOf(failure, unit, failure.what()));
}

void OutputChannel::writeHeldOutput() {
  if (!holding_) return;
  std::lock_guard<std::mutex> guard(holdLock_);
  Status ignored;
  writeHeldRecords(&ignored);
}

void OutputChannel::writeRecord(std::string_view record) {
  if (tableClosed_) return;
  if (!everConnected_) connectAtFirstUse();
  Status failure;
  if (!beginUse()) return;
  if (holding_.load(std::memory_order_acquire)) {
    std::lock_guard<std::mutex> guard(holdLock_);
    if (holding_) {
      held_.emplace_back(record);
      endUse();
      return;
    }
  }
  const int unit = file_.unit;
  const WriteOutcome outcome = writeOutputRecord(&file_, record, &failure);
  endUse();
  switch (outcome) {
    case WriteOutcome::kWritten:
      return;
    case WriteOutcome::kWoken:
      // Another thread is ending the process and closes this channel next.
      if (!thisThreadEndsProcess()) waitForProcessEnd();
      return;
    case WriteOutcome::kFailed:
      raiseCondition(conditionOf(failure, unit, failure.what()));
  }
}

bool OutputChannel::reconnect(OutputFile next, Condition* failure) {
  everConnected_ = true;
  if (!beginUse()) {
    discard(next);
    return true;
  }
  const int unit = file_.unit;
  Status status;
  const bool closed = closeConnection(&status);
  if (!closed) *failure = conditionOf(status, unit, status.what());
  connected(std::move(next));
  endUse();
  return closed;
}

bool OutputChannel::close(Condition* failure) {
  // Only a write on the run's thread can be under way here, never one of
  // the calling thread: the table's close is not made from inside a write.
  while (inUse_.load()) {
    if (onStandardOutput_) return true;
    std::this_thread::yield();
  }
  if (onStandardOutput_) return true;
  const int unit = file_.unit;
  Status status;
  if (closeConnection(&status)) return true;
  *failure = conditionOf(status, unit, status.what());
  return false;
}
