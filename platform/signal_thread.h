// Signals taken on a thread of their own, so that the run's thread is never
// interrupted: the handler runs as ordinary code on that thread.
#ifndef PAWEDGE_PLATFORM_SIGNAL_THREAD_H_
#define PAWEDGE_PLATFORM_SIGNAL_THREAD_H_

#include <span>

// Blocks the signals in the calling thread and starts a detached thread
// that waits for them and calls handler(signal) for each, one at a time.
// A signal the process inherited as ignored stays ignored and is not
// waited for (`nohup` and the like hand the program an ignored signal on
// purpose). Call before any other thread starts, so that every later
// thread inherits the block. Without a thread, the signals keep their
// handling and false is returned.
bool startSignalThread(std::span<const int> signals, void (*handler)(int signal));

// A closed pipe makes a write fail with EPIPE instead of ending the process.
void ignoreBrokenPipes();

#endif  // PAWEDGE_PLATFORM_SIGNAL_THREAD_H_
