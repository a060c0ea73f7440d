#include "condition/condition.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Until a process entry installs its own, a raised condition ends the
// process with its number, having written nothing.
[[noreturn]] void exitWithConditionNumber(const Condition& condition) {
  std::_Exit(static_cast<int>(condition.kind));
}

ConditionHandler installedHandler = nullptr;

}  // namespace

ConditionHandler setConditionHandler(ConditionHandler handler) {
  ConditionHandler previous = installedHandler;
  installedHandler = handler;
  return previous;
}

Condition conditionOf(const Status& status, int unit, const std::string& fileName) {
  return {status.condition(), unit, fileName, status.osError() != 0, status.osError()};
}

__attribute__((noinline)) void raiseCondition(const Condition& condition) {
  if (installedHandler != nullptr) installedHandler(condition);
  // A handler that returns breaks the contract; never fall back into the
  // caller.
  exitWithConditionNumber(condition);
}
