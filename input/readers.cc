#include "input/readers.h"

#include <cstddef>
#include <string_view>

#include "condition/condition.h"
#include "input/problem_line.h"

namespace {

[[noreturn]] void raiseOn(LineSource& in, ConditionKind kind) {
  raiseCondition(Condition{kind, in.unit(), in.fileName()});
}

// Reads the next line, keeping at most kProblemLineColumns characters;
// false at end of input.
bool readProblemLine(LineSource& in, LineLayout layout, ProblemInput* problem) {
  char kept[kProblemLineColumns];
  std::size_t length = 0;
  if (!in.readLine(kept, sizeof kept, &length)) return false;
  if (!parseProblemLine(std::string_view(kept, length), layout, problem)) {
    raiseOn(in, ConditionKind::kInputConversion);
  }
  return true;
}

}  // namespace

NameText readNameLine(LineSource& in) {
  NameText name;
  std::size_t length = 0;
  if (!in.readLine(name.data(), name.size(), &length)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
  for (std::size_t i = length; i < name.size(); ++i) name[i] = ' ';
  return name;
}

char readAnswerLine(LineSource& in) {
  char answer = ' ';
  std::size_t length = 0;
  if (!in.readLine(&answer, 1, &length)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
  return length == 0 ? ' ' : answer;
}

ProblemInput readScreenProblem(LineSource& in) {
  ProblemInput problem{};
  if (!readProblemLine(in, ScreenLayout, &problem)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
  return problem;
}

void skipSeparatorLine(LineSource& in) {
  char unused = 0;
  std::size_t length = 0;
  if (!in.readLine(&unused, 0, &length)) {
    raiseOn(in, ConditionKind::kEndOfFile);
  }
}

bool readFileProblem(LineSource& in, ProblemInput* problem) {
  return readProblemLine(in, FileLayout, problem);
}
