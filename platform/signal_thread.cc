#include "platform/signal_thread.h"

#include <pthread.h>
#include <time.h>

#include <cstddef>

namespace {

// The signal thread's stack size.
constexpr std::size_t kSignalThreadStack = 256 * 1024;

// Written before the thread starts, then only read by it.
sigset_t waitedSignals;
void (*signalHandler)(int) = nullptr;

// The main thread's mask before blockSignalsAtStart, and whether that ran.
// Written once before main, read later on the same thread.
sigset_t maskAtStart;
bool blockedAtStart = false;

void* waitForSignals(void*) {
  for (;;) {
    int signal = 0;
    if (sigwait(&waitedSignals, &signal) == 0) signalHandler(signal);
  }
}

// Gives back the start mask's state of each signal in `signals`.
void restoreStartState(const sigset_t& signals) {
  sigset_t unblock;
  sigemptyset(&unblock);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&signals, signal) == 1 && sigismember(&maskAtStart, signal) == 0) {
      sigaddset(&unblock, signal);
    }
  }
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
}

}  // namespace

bool startSignalThread(std::span<const int> signals, void (*handler)(int signal)) {
  sigemptyset(&waitedSignals);
  for (const int signal : signals) {
    struct sigaction current;
    if (sigaction(signal, nullptr, &current) != 0) continue;
    // Not waited for: inherited as ignored, it stays ignored.
    if (current.sa_handler == SIG_IGN) continue;
    sigaddset(&waitedSignals, signal);
  }
  if (sigisemptyset(&waitedSignals)) return false;
  signalHandler = handler;

  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &waitedSignals, &previous);
  // A signal that arrived while blocked at start is taken here, before the
  // run begins, so that the run cannot end first on its own.
  const timespec now{0, 0};
  for (int signal; (signal = sigtimedwait(&waitedSignals, nullptr, &now)) > 0;) handler(signal);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  // The handler closes the channels and writes a line or two: a small
  // stack does, and spares the process mapping the default 8 MB.
  pthread_attr_setstacksize(&attributes, kSignalThreadStack);
  pthread_t thread;
  const bool started = pthread_create(&thread, &attributes, waitForSignals, nullptr) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) {
    if (blockedAtStart) {
      restoreStartState(waitedSignals);
    } else {
      pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
  }
  return started;
}

void blockSignalsAtStart(std::span<const int> signals) {
  sigset_t block;
  sigemptyset(&block);
  for (const int signal : signals) sigaddset(&block, signal);
  if (pthread_sigmask(SIG_BLOCK, &block, &maskAtStart) == 0) blockedAtStart = true;
}

void restoreSignalsAtStart() {
  if (blockedAtStart) pthread_sigmask(SIG_SETMASK, &maskAtStart, nullptr);
}

void ignoreBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }

void ignoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }
