// The process entry: prepares the diagnostics and the console control
// events, then runs the program's run routine, which ends the process by
// the normal stop or by a raised condition.
#ifndef PAWEDGE_DIAG_RUN_PROGRAM_H_
#define PAWEDGE_DIAG_RUN_PROGRAM_H_

[[noreturn]] void runProgram(void (*runRoutine)());

#endif  // PAWEDGE_DIAG_RUN_PROGRAM_H_
