// Signals taken on a thread of their own, so that the run's thread is never
// interrupted: the handler runs as ordinary code on that thread.
#ifndef PAWEDGE_PLATFORM_SIGNAL_THREAD_H_
#define PAWEDGE_PLATFORM_SIGNAL_THREAD_H_

#include <signal.h>

#include <span>

// The signals by which a user, a terminal or a service manager ends a
// console program: control-C, control-BREAK (quit), a hang-up and SIGTERM.
inline constexpr int kControlSignals[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

// Blocks the signals in the calling thread and starts a detached thread
// that waits for them and calls handler(signal) for each, one at a time.
// Signals already pending (blocked since blockSignalsAtStart) are handed
// to the handler first, on the calling thread, before the thread starts.
// A signal the process inherited as ignored stays ignored and is not
// waited for (`nohup` and the like hand the program an ignored signal on
// purpose). Call before any other thread starts, so that every later
// thread inherits the block. Without a thread, the signals keep their
// handling (and the mask they had before blockSignalsAtStart) and false is
// returned.
bool startSignalThread(std::span<const int> signals, void (*handler)(int signal));

// Blocks the signals in the calling thread and remembers the mask it had
// before. A program's start-up code (platform/signals_at_start.cc) calls it
// before anything else of the program runs, so that a signal arriving
// before the signal thread exists waits for that thread instead of meeting
// its default action. Call once, on the main thread, before any other
// thread starts.
void blockSignalsAtStart(std::span<const int> signals);

// Gives the calling thread back the mask it had before blockSignalsAtStart,
// for a run that will start no signal thread (one that only prints its
// --help). Does nothing when nothing was blocked at start.
void restoreSignalsAtStart();

// A closed pipe makes a write fail with EPIPE instead of ending the process.
void ignoreBrokenPipes();

// A write past the file-size limit (RLIMIT_FSIZE) fails with EFBIG instead
// of ending the process by SIGXFSZ: the program says what happened and
// leaves no file cut inside a record.
void ignoreFileSizeSignal();

#endif  // PAWEDGE_PLATFORM_SIGNAL_THREAD_H_
