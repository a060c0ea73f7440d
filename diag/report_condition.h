// Reporting what ends a run early: a raised condition (the handler that
// the process entry installs) and a console control event.
#ifndef PAWEDGE_DIAG_REPORT_CONDITION_H_
#define PAWEDGE_DIAG_REPORT_CONDITION_H_

#include "condition/condition.h"

// Writes the diagnostic of a severe condition (the system text line when
// it carries an error code, the diagnostic line and, unless switched off,
// the traceback starting at the routine that raised it), closes the
// channels and ends the process with the condition's number. Runs on the
// thread that raised the condition, before anything unwinds.
[[noreturn]] void reportCondition(const Condition& condition);

// Writes the diagnostic line of a console control event ("control-C",
// "control-BREAK", "window-CLOSE"), without traceback, and returns. The
// caller has claimed the end of the process.
void reportControlEvent(const char* eventName);

#endif  // PAWEDGE_DIAG_REPORT_CONDITION_H_
