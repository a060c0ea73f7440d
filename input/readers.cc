#include "input/readers.h"

#include <cstddef>
#include <string_view>

#include "condition/condition.h"
#include "input/problem_line.h"

namespace {

[[noreturn]] void raiseOn(LineSource& in, ConditionKind kind) {
  raiseCondition(Condition{kind, in.unit(), in.fileName()});
}

// The failure kind on the source, for a caller that gave a Status.
bool fail(LineSource& in, ConditionKind kind, Status* status) {
  *status = Status::Failure(kind, in.fileName());
  return false;
}

// Reads the next line, keeping at most kProblemLineColumns characters;
// false at end of input, or on a failure given to *status. A failure is
// raised here when status is kRaiseOnFailure, so that a traceback starts
// in the reader that met it.
bool readProblemLine(LineSource& in, LineLayout layout, ProblemInput* problem,
                     Status* status) {
  char kept[kProblemLineColumns];
  std::size_t length = 0;
  if (!in.readLine(kept, sizeof kept, &length, status)) return false;
  if (!parseProblemLine(std::string_view(kept, length), layout, problem)) {
    if (status == kRaiseOnFailure) raiseOn(in, ConditionKind::kInputConversion);
    return fail(in, ConditionKind::kInputConversion, status);
  }
  return true;
}

}  // namespace

NameText readNameLine(LineSource& in) {
  NameText name;
  std::size_t length = 0;
  if (!in.readLine(name.data(), name.size(), &length, kRaiseOnFailure)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
  for (std::size_t i = length; i < name.size(); ++i) name[i] = ' ';
  return name;
}

char readAnswerLine(LineSource& in) {
  char answer = ' ';
  std::size_t length = 0;
  if (!in.readLine(&answer, 1, &length, kRaiseOnFailure)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
  return length == 0 ? ' ' : answer;
}

ProblemInput readScreenProblem(LineSource& in) {
  ProblemInput problem{};
  if (!readProblemLine(in, ScreenLayout, &problem, kRaiseOnFailure)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
  return problem;
}

void skipSeparatorLine(LineSource& in) {
  char unused = 0;
  std::size_t length = 0;
  if (!in.readLine(&unused, 0, &length, kRaiseOnFailure)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
}

bool trySkipSeparatorLine(LineSource& in, Status* status) {
  char unused = 0;
  std::size_t length = 0;
  if (!in.readLine(&unused, 0, &length, status)) {
    if (!status->ok()) return false;  // the read failed
    return fail(in, ConditionKind::kEndOfFile, status);
  }
  return true;
}

bool readFileProblem(LineSource& in, ProblemInput* problem) {
  return readProblemLine(in, FileLayout, problem, kRaiseOnFailure);
}

bool tryReadFileProblem(LineSource& in, ProblemInput* problem, Status* status) {
  return readProblemLine(in, FileLayout, problem, status);
}
