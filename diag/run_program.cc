#include "diag/run_program.h"

#include <signal.h>

#include "diag/condition.h"
#include "diag/control_events.h"
#include "diag/diagnostic_settings.h"
#include "diag/report_condition.h"
#include "platform/standard_descriptors.h"
#include "run/channels.h"

namespace {

// FOR_NOERROR_DIALOGS asks to suppress the platform's error dialog boxes;
// there are none here, so the switch is read and kept, and changes nothing.
bool noErrorDialogs = false;

}  // namespace

void runProgram(void (*runRoutine)()) {
  reserveStandardDescriptors();
  noErrorDialogs = readNoErrorDialogsSwitch();
  // A closed pipe on standard output is a write error on the console
  // output, not the end of the process.
  ::signal(SIGPIPE, SIG_IGN);
  setConditionHandler(reportCondition);
  installControlEventHandling();
  runRoutine();
  // The run routine ends the process itself; should it ever return, the
  // run ended without failure.
  normalStop();
}
