/*
 * Serves lines for units 5 and -4 from standard input or, when the channel's variable names a
 * file, from that file, and for unit 7 from an optional file. A redirected name is recorded in the
 * shared ChannelFiles table at construction and opened only at the first read. An open that fails
 * raises a condition.
 */
#include "run/input_channels.h"

#include "condition/condition.h"
#include "platform/file_open.h"
#include "run/open_failure.h"

ConsoleInputChannel::ConsoleInputChannel(int unit, int standardInput,
                                         const std::string& variableValue, ChannelFiles* files,
                                         ChannelFile slot)
    : unit_(unit),
      redirect_(redirectFor(variableValue)),
      console_(standardInput, unit, "CONIN$"),
      files_(files),
      slot_(slot) {
  // Only a name that formed without error is recorded, and a bad name is reported by open() at the
  // first read.
  if (redirect_.active && redirect_.status == NameStatus::kOk) {
    files_->named(slot_, redirect_.fullPath);
  }
}

bool ConsoleInputChannel::readLine(char* buf, std::size_t keep, std::size_t* length,
                                   Status* status) {
  if (!redirect_.active) return console_.readLine(buf, keep, length, status);
  // The file is opened at the first read and then kept, so later reads go straight to file_.
  if (!file_) open();
  return file_->readLine(buf, keep, length, status);
}

const std::string& ConsoleInputChannel::fileName() const {
  // A redirected channel gives its full path even before opening, so diagnostics can name the
  // file.
  return redirect_.active ? redirect_.fullPath : console_.fileName();
}

void ConsoleInputChannel::open() {
  if (redirect_.status != NameStatus::kOk) {
    raiseCondition(nameFailure(redirect_.status, unit_, redirect_.fullPath));
  }
  // Refuses a path that another slot in the table holds for writing.
  if (files_->clashes(slot_, redirect_.fullPath)) {
    raiseCondition({ConditionKind::kCannotOverwrite, unit_, redirect_.fullPath});
  }
  OpenedFile f;
  Status status;
  if (!openFile(redirect_.fullPath, OpenHow::kExistingReadOnly, &f, &status)) {
    raiseCondition(openFailure(status.osError(), unit_, redirect_.fullPath));
  }
  // The descriptor is entered in the table before file_ is built on it.
  files_->connected(slot_, f.fd);
  file_.emplace(f.fd, unit_, redirect_.fullPath);
}

bool InputChannel::readLine(char* buf, std::size_t keep, std::size_t* length,
                            Status* status) {
  // An unconnected unit 7 returns false, reading as ended, without touching *status.
  return file ? file->readLine(buf, keep, length, status) : false;
}

const std::string& InputChannel::fileName() const {
  // Returns a member rather than a temporary, so the reference stays valid.
  return file ? file->fileName() : noName_;
}
