#include "diag/run_program.h"

#include <utility>

#include "condition/condition.h"
#include "diag/control_events.h"
#include "diag/report_condition.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"

void runProgram(void (*runRoutine)(void* context), void* context, ChannelClose closeChannels) {
  reserveStandardDescriptors();
  // FOR_NOERROR_DIALOGS is not read: Linux has no error dialog boxes to
  // suppress.
  // A closed pipe on standard output is a write error on the console
  // output, not the end of the process; a write past a file-size limit is
  // one on its channel, with the file cut back to its last whole record.
  ignoreBrokenPipes();
  ignoreFileSizeSignal();
  setChannelClose(std::move(closeChannels));
  setConditionHandler(reportCondition);
  installControlEventHandling();
  runRoutine(context);
  // The run routine ends the process itself; should it ever return, the
  // run ended without failure.
  closeChannelsAndEnd(0);
}
