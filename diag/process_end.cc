/*
 * Closes every channel, ignoring any condition the close reports, then ends the process by _exit
 * or by re-raising a signal under its default action.
 */
#include "diag/process_end.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "run/channels.h"

void closeChannelsAndEnd(int status) {
  Condition ignored;
  closeAllChannels(&ignored);
  ::_exit(status);
}

void closeChannelsAndEndBySignal(int signalNumber) {
  Condition ignored;
  closeAllChannels(&ignored);
  ::signal(signalNumber, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signalNumber);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signalNumber);
  // Not reached while the default action ends the process.
  ::_exit(128 + signalNumber);
}
