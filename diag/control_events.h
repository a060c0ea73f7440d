// Console control events: control-C (SIGINT), control-BREAK (SIGQUIT) and
// window-CLOSE (SIGHUP). They are taken on a thread of their own, which
// writes the event's diagnostic, closes the channels and ends the process
// without waiting for the run. SIGTERM, which `timeout`, `kill` and
// service managers send, is taken on the same thread: it closes the
// channels (the report keeps its last line end), writes nothing and ends
// the process by SIGTERM after all.
#ifndef PAWEDGE_DIAG_CONTROL_EVENTS_H_
#define PAWEDGE_DIAG_CONTROL_EVENTS_H_

struct ControlEvent {
  int signalNumber;
  const char* name;  // as the diagnostic names the event; nullptr: no diagnostic,
                     // the process ends by the signal itself
  int exitStatus;
};

// The event of a signal, or nullptr for a signal that is no control event.
const ControlEvent* findControlEvent(int signalNumber);

// Blocks the events' signals and starts the thread that waits for them. A
// signal the process inherited as ignored stays ignored. Call before any
// other thread is started, so that every later thread inherits the block.
void installControlEventHandling();

#endif  // PAWEDGE_DIAG_CONTROL_EVENTS_H_
