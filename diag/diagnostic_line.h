// The lines a diagnostic begins with: the system text line of an
// operating-system error code and the diagnostic line proper. Each line
// ends with a line feed.
#ifndef PAWEDGE_DIAG_DIAGNOSTIC_LINE_H_
#define PAWEDGE_DIAG_DIAGNOSTIC_LINE_H_

#include <string>
#include <string_view>

#include "condition/condition.h"

// "<prefix> (<number>): <message>" and a line feed.
std::string formatDiagnosticLine(const char* prefix, int number,
                                 std::string_view message);

// The diagnostic line of a raised condition, naming its channel; the
// file name's control bytes are shown escaped (escape_control_bytes.h).
std::string formDiagnosticLine(const Condition& condition);

// The diagnostic line of a console control event ("control-C", ...).
std::string formControlEventLine(const char* eventName);

// "runmsg: " and the platform's text for an errno value; a value the
// platform has no text for is named by its number.
std::string formSystemTextLine(int osError);

#endif  // PAWEDGE_DIAG_DIAGNOSTIC_LINE_H_
