#include "platform/signal_thread.h"

#include <pthread.h>
#include <signal.h>

namespace {

// Written before the thread starts, then only read by it.
sigset_t waitedSignals;
void (*signalHandler)(int) = nullptr;

void* waitForSignals(void*) {
  for (;;) {
    int signal = 0;
    if (sigwait(&waitedSignals, &signal) == 0) signalHandler(signal);
  }
}

}  // namespace

bool startSignalThread(std::span<const int> signals, void (*handler)(int signal)) {
  sigemptyset(&waitedSignals);
  for (const int signal : signals) {
    struct sigaction current;
    if (sigaction(signal, nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_IGN) continue;
    sigaddset(&waitedSignals, signal);
  }
  if (sigisemptyset(&waitedSignals)) return false;
  signalHandler = handler;

  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &waitedSignals, &previous);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  const bool started = pthread_create(&thread, &attributes, waitForSignals, nullptr) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return started;
}

void ignoreBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }
