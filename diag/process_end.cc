#include "diag/process_end.h"

#include <unistd.h>

#include <atomic>

#include "run/channels.h"

namespace {

std::atomic<bool> controlEventEnding{false};
// Set on the thread that handles the control event.
thread_local bool thisThreadClaimed = false;
// Set on the thread that has started closing the channels.
thread_local bool thisThreadIsEnding = false;

}  // namespace

void claimEndForControlEvent() {
  thisThreadClaimed = true;
  controlEventEnding.store(true);
}

bool anotherThreadIsEnding() { return controlEventEnding.load() && !thisThreadClaimed; }

void closeChannelsAndEnd(int status) {
  if (thisThreadIsEnding) {
    // A condition raised by closeAllChannels itself: the close was already
    // under way (and may hold the channels' lock), so end here.
    ::_exit(status);
  }
  thisThreadIsEnding = true;
  closeAllChannels();
  ::_exit(status);
}

void waitForEnd() {
  for (;;) ::pause();
}
