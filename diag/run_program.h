// The process entry: prepares the diagnostics and the console control
// events, then runs the program's run routine, which ends the process by
// the normal stop or by a raised condition.
#ifndef PAWEDGE_DIAG_RUN_PROGRAM_H_
#define PAWEDGE_DIAG_RUN_PROGRAM_H_

#include "diag/channel_close.h"

// Runs runRoutine(context). closeChannels closes the program's channels
// when a raised condition or a console event ends the run; it is called
// from the thread that ends the process, which may not be the run's.
// runRoutine should not return; if it does, the process ends with status 0
// after the channels are closed. A plain function, so that a traceback
// shows the run routine right above the process entry.
[[noreturn]] void runProgram(void (*runRoutine)(void* context), void* context,
                             ChannelClose closeChannels);

#endif  // PAWEDGE_DIAG_RUN_PROGRAM_H_
