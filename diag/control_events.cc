#include "diag/control_events.h"

#include <pthread.h>
#include <signal.h>

#include "diag/process_end.h"
#include "diag/report_condition.h"
#include "platform/process_ending.h"

namespace {

// Control-C ends with 130, the status by which an interrupted program is
// known here, rather than with 0, which would report success.
constexpr ControlEvent kControlEvents[] = {
    {SIGINT, "control-C", 130},
    {SIGQUIT, "control-BREAK", 1},
    {SIGHUP, "window-CLOSE", 2},
    {SIGTERM, nullptr, 0},
};

sigset_t handledSignals;  // written before the thread starts, then only read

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

void* waitForEvents(void*) {
  for (;;) {
    int signalNumber = 0;
    if (sigwait(&handledSignals, &signalNumber) != 0) continue;
    if (const ControlEvent* event = findControlEvent(signalNumber)) handleEvent(*event);
  }
}

}  // namespace

const ControlEvent* findControlEvent(int signalNumber) {
  for (const ControlEvent& event : kControlEvents) {
    if (event.signalNumber == signalNumber) return &event;
  }
  return nullptr;
}

void installControlEventHandling() {
  sigemptyset(&handledSignals);
  for (const ControlEvent& event : kControlEvents) {
    struct sigaction current;
    if (sigaction(event.signalNumber, nullptr, &current) != 0) continue;
    // `nohup` and the like hand the program an ignored signal on purpose.
    if (current.sa_handler == SIG_IGN) continue;
    sigaddset(&handledSignals, event.signalNumber);
  }
  if (sigisemptyset(&handledSignals)) return;

  sigset_t previous;
  pthread_sigmask(SIG_BLOCK, &handledSignals, &previous);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, waitForEvents, nullptr) != 0) {
    // Without the thread the signals keep their default handling.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  pthread_attr_destroy(&attributes);
}
