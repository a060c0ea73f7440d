#include "diag/report_condition.h"

#include <string>

#include "diag/diagnostic_line.h"
#include "diag/diagnostic_settings.h"
#include "diag/diagnostic_stream.h"
#include "diag/process_end.h"
#include "diag/stack_walk.h"
#include "diag/traceback.h"

void reportCondition(const Condition& condition) {
  // A console control event is already ending the run: nothing more of
  // this thread may run, and its diagnostic would only follow the event's.
  if (anotherThreadIsEnding()) waitForEnd();

  const DiagnosticSettings settings = readDiagnosticSettings();
  const std::string systemText =
      condition.hasOsError ? formSystemTextLine(condition.osError) : std::string();
  std::string block = formDiagnosticLine(condition);
  if (!settings.stackTraceDisabled) {
    // The traceback starts at the caller of raiseCondition, the routine
    // that met the condition.
    const TraceCapture capture =
        captureTraceFrames(reinterpret_cast<const void*>(&raiseCondition));
    block += settings.verboseStackTrace ? formatVerboseTraceback(capture)
                                        : formatTracebackTable(capture);
  }
  writeDiagnostic(systemText, limitDiagnosticBlock(std::move(block)), settings);
  closeChannelsAndEnd(static_cast<int>(condition.kind));
}

void reportControlEvent(const char* eventName) {
  writeDiagnostic(std::string(), formControlEventLine(eventName), readDiagnosticSettings());
}
