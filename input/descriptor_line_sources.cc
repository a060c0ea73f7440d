#include "input/descriptor_line_sources.h"

#include "condition/condition.h"
#include "platform/system_error_text.h"

namespace {

// True for a line, false at the end of input. A failed read raises when
// status is null, and otherwise fills *status and gives false.
bool lineOrRaise(LineRead read, int error, const LineSource& source, Status* status) {
  if (read == LineRead::kFailed) {
    if (status == nullptr) {
      raiseCondition({ConditionKind::kReadError, source.unit(), source.fileName(), true, error});
    }
    *status = Status::Failure(ConditionKind::kReadError, source.fileName(), error,
                              systemErrorMessage(error));
    return false;
  }
  return read == LineRead::kLine;
}

}  // namespace

bool ConsoleLineSource::readLine(char* buf, std::size_t keep, std::size_t* length,
                                 Status* status) {
  int error = 0;
  const LineRead read = reader_.readLine(buf, keep, length, &error);
  return lineOrRaise(read, error, *this, status);
}

bool FileLineSource::readLine(char* buf, std::size_t keep, std::size_t* length,
                                 Status* status) {
  int error = 0;
  const LineRead read = reader_.readLine(buf, keep, length, &error);
  return lineOrRaise(read, error, *this, status);
}
