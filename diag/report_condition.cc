#include "diag/report_condition.h"

#include <string>

#include "diag/diagnostic_line.h"
#include "diag/diagnostic_settings.h"
#include "diag/diagnostic_stream.h"
#include "diag/channel_close.h"
#include "diag/trace_capture.h"
#include "diag/traceback.h"
#include "platform/process_ending.h"

void reportCondition(const Condition& condition) {
  // Another path (a signal) is already ending the run: nothing more of
  // this thread may run, and this condition leaves no trace.
  if (!claimProcessEnd()) waitForProcessEnd();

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
