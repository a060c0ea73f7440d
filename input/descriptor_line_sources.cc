#include "input/descriptor_line_sources.h"

#include "condition/condition.h"

namespace {

// True for a line, false at the end of input; raises on a failed read.
bool lineOrRaise(LineRead read, int error, const LineSource& source) {
  if (read == LineRead::kFailed) {
    raiseCondition({ConditionKind::kReadError, source.unit(), source.fileName(), true, error});
  }
  return read == LineRead::kLine;
}

}  // namespace

bool ConsoleLineSource::readLine(char* buf, std::size_t keep, std::size_t* length) {
  int error = 0;
  const LineRead read = reader_.readLine(buf, keep, length, &error);
  return lineOrRaise(read, error, *this);
}

bool FileLineSource::readLine(char* buf, std::size_t keep, std::size_t* length) {
  int error = 0;
  const LineRead read = reader_.readLine(buf, keep, length, &error);
  return lineOrRaise(read, error, *this);
}
