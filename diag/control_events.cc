#include "diag/control_events.h"

#include <csignal>

#include "diag/channel_close.h"
#include "diag/report_condition.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"

namespace {

// Control-C ends with 130, the status by which an interrupted program is
// known here, rather than with 0, which would report success.
constexpr ControlEvent kControlEvents[] = {
    {SIGINT, "control-C", 130},
    {SIGQUIT, "control-BREAK", 1},
    {SIGHUP, "window-CLOSE", 2},
    {SIGTERM, nullptr, 0},
};

void handleEvent(const ControlEvent& event) {
  // First release any write of the run that waits for a stalled reader:
  // it may hold a lock that the close needs, or be the close itself.
  wakeBlockedWrites();
  // A run already ending (a condition, the normal stop) ends its own way;
  // the event leaves no trace.
  if (!claimProcessEnd()) return;
  if (event.name == nullptr) closeChannelsAndEndBySignal(event.signalNumber);
  reportControlEvent(event.name);
  closeChannelsAndEnd(event.exitStatus);
}

void handleSignal(int signal) {
  if (const ControlEvent* event = findControlEvent(signal)) handleEvent(*event);
}

}  // namespace

const ControlEvent* findControlEvent(int signalNumber) {
  for (const ControlEvent& event : kControlEvents) {
    if (event.signalNumber == signalNumber) return &event;
  }
  return nullptr;
}

// The events' signals are the control signals that the program's first code
// blocked (platform/signals_at_start.cc).
void installControlEventHandling() { startSignalThread(kControlSignals, handleSignal); }
