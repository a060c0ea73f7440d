// A failure met while a channel is opened, read or written. A Condition is
// raised where it happens and never caught: raiseCondition hands it to the
// handler that the process entry installed, which reports it and ends the
// process. Nothing unwinds and no further statement of the caller runs.
#ifndef PAWEDGE_CONDITION_CONDITION_H_
#define PAWEDGE_CONDITION_CONDITION_H_

#include <string>

#include "status/condition_kind.h"
#include "status/status.h"

struct Condition {
  ConditionKind kind;
  int unit = 0;              // the channel's unit number (5, -4, -1, 6, 7)
  std::string fileName;      // "CONIN$", "CONOUT$" or a full path name
  bool hasOsError = false;   // true when the failing call left an errno
  int osError = 0;
};

// Receives every raised Condition; must not return.
using ConditionHandler = void (*)(const Condition&);

// Installs the handler; the process entry calls it before the run starts.
// Returns the previous handler.
ConditionHandler setConditionHandler(ConditionHandler handler);

// Hands the condition to the installed handler. Kept out of line so that a
// traceback taken in the handler has the raising routine as its caller.
[[noreturn]] void raiseCondition(const Condition& condition);

// The condition that a failed Status with a condition stands for, on the
// channel `unit` named fileName.
// Precondition: status.hasCondition().
Condition conditionOf(const Status& status, int unit, const std::string& fileName);

#endif  // PAWEDGE_CONDITION_CONDITION_H_
