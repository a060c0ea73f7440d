#include "input/descriptor_line_sources.h"

#include "condition/condition.h"
#include "platform/system_error_text.h"

namespace {

// The end of input (read is ok) gives false and leaves *status as it was.
// A failed read raises error-during-read on the source's channel when
// status is kRaiseOnFailure, and otherwise fills *status and gives false.
bool endOrRaise(const Status& read, const LineSource& source, Status* status) {
  if (read.ok()) return false;
  const int error = read.osError();
  if (status == kRaiseOnFailure) {
    raiseCondition({ConditionKind::kReadError, source.unit(), source.fileName(), true, error});
  }
  *status = Status::Failure(ConditionKind::kReadError, source.fileName(), error,
                            systemErrorMessage(error));
  return false;
}

}  // namespace

bool ConsoleLineSource::readLine(char* buf, std::size_t keep, std::size_t* length,
                                 Status* status) {
  Status read;
  return reader_.readLine(buf, keep, length, &read) || endOrRaise(read, *this, status);
}

bool FileLineSource::readLine(char* buf, std::size_t keep, std::size_t* length,
                              Status* status) {
  Status read;
  return reader_.readLine(buf, keep, length, &read) || endOrRaise(read, *this, status);
}
