#include "platform/process_ending.h"

#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace {

std::atomic<bool> endClaimed{false};
thread_local bool claimedHere = false;

std::once_flag wakeCreated;
std::atomic<int> wakeFd{-1};
// Set by wakeBlockedWrites, so that a descriptor created after the wake-up
// is created readable.
std::atomic<bool> wakeRequested{false};

void signalWake(int fd) {
  // The counter is never read back, so the descriptor stays readable.
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(fd, &one, sizeof one);
}

}  // namespace

bool claimProcessEnd() {
  if (claimedHere) return true;
  bool expected = false;
  if (!endClaimed.compare_exchange_strong(expected, true)) return false;
  claimedHere = true;
  return true;
}

bool thisThreadEndsProcess() { return claimedHere; }

void wakeBlockedWrites() {
  wakeRequested.store(true);
  if (const int fd = wakeFd.load(); fd >= 0) signalWake(fd);
}

int wakeDescriptor() {
  std::call_once(wakeCreated, [] {
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    wakeFd.store(fd);
    // Both sides store, then load: whichever comes second signals.
    if (fd >= 0 && wakeRequested.load()) signalWake(fd);
  });
  return wakeFd.load();
}

void waitForProcessEnd() {
  for (;;) ::pause();
}

void endProcess(int status) { ::_exit(status); }

void endProcessBySignal(int signal) {
  ::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  // Not reached while the default action ends the process.
  ::_exit(128 + signal);
}
