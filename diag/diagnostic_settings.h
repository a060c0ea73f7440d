// The environment variables that decide where and how a diagnostic
// appears. They are read afresh each time a diagnostic is written, so a
// value set by the run itself is honoured.
#ifndef PAWEDGE_DIAG_DIAGNOSTIC_SETTINGS_H_
#define PAWEDGE_DIAG_DIAGNOSTIC_SETTINGS_H_

#include <string>

// A switch is on when its value begins with T, t, Y or y, or consists of
// decimal digits only and is not zero. Unset (nullptr), empty and any other
// value leave it off.
bool switchIsOn(const char* value);

struct DiagnosticSettings {
  std::string diagnosticFile;   // FORT0: the diagnostic stream's file, or empty
  std::string logFile;          // FOR_DIAGNOSTIC_LOG_FILE, or empty
  bool displayDisabled = false; // FOR_DISABLE_DIAGNOSTIC_DISPLAY
  bool stackTraceDisabled = false;  // FOR_DISABLE_STACK_TRACE
  // FOR_ENABLE_VERBOSE_STACK_TRACE or TBK_ENABLE_VERBOSE_STACK_TRACE.
  bool verboseStackTrace = false;
};

DiagnosticSettings readDiagnosticSettings();

#endif  // PAWEDGE_DIAG_DIAGNOSTIC_SETTINGS_H_
