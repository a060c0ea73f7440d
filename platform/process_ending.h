// The end of the process, as every thread sees it. Several paths can end a
// run at the same time (the normal stop, a raised condition, a signal on
// the signal thread); exactly one of them claims the end, and only that one
// writes anything or chooses the exit status.
//
// A write that could block for ever (a FIFO whose reader stalls) waits in
// poll(2) together with the wake descriptor; once a signal has asked the
// run to end, such waits give up at once instead of holding a lock that the
// closing path needs.
#ifndef PAWEDGE_PLATFORM_PROCESS_ENDING_H_
#define PAWEDGE_PLATFORM_PROCESS_ENDING_H_

// Claims the end of the process. True for the first caller in the process,
// and again for any later call on that same thread; false on every other
// thread.
bool claimProcessEnd();

// True when the calling thread holds the claim.
bool thisThreadEndsProcess();

// Makes the wake descriptor readable for the rest of the process, so that
// every present and future wait in writeAllOrWake gives up. Async-signal
// safe and callable from any thread.
void wakeBlockedWrites();

// The wake descriptor, created at the first call (only a run that writes
// to a FIFO or a terminal it opened needs one), or -1 when none could be
// created; waits then cannot be woken.
int wakeDescriptor();

// Blocks the calling thread until the thread that claimed the end ends the
// process.
[[noreturn]] void waitForProcessEnd();

// Ends the process with `status` at once: no static destructor and no exit
// handler runs (another thread may still be running).
[[noreturn]] void endProcess(int status);

// Ends the process by `signal` under its default action, so that the
// parent sees the signal (a shell shows 128 + signal). Called on a thread
// that has the signal blocked, it unblocks it there first.
[[noreturn]] void endProcessBySignal(int signal);

#endif  // PAWEDGE_PLATFORM_PROCESS_ENDING_H_
