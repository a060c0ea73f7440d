// The end of a run that does not reach the normal stop: the channels are
// closed once, as the normal stop closes them, and the process ends with
// the given status. Two paths can get here at the same time, a condition
// raised by the run and a console control event on its own thread; the
// control event always wins, and a condition raised while it is ending
// the process waits for that end.
#ifndef PAWEDGE_DIAG_PROCESS_END_H_
#define PAWEDGE_DIAG_PROCESS_END_H_

// Called by the control-event thread before it writes its diagnostic.
void claimEndForControlEvent();

// True when a thread other than the caller is ending the process for a
// control event.
bool anotherThreadIsEnding();

// Closes every connected channel and ends the process with `status`,
// without running static destructors or exit handlers (another thread may
// still be running). If closing raises a condition on this thread, the
// handler comes back here and that condition's status ends the process.
[[noreturn]] void closeChannelsAndEnd(int status);

// Blocks the calling thread until another thread ends the process.
[[noreturn]] void waitForEnd();

#endif  // PAWEDGE_DIAG_PROCESS_END_H_
