// Linked into a program that takes the control signals on a signal thread
// (platform/signal_thread.h): the program's very first code blocks them.
// The dynamic loader runs the functions of .preinit_array before any
// initializer of the program or of the libraries it loads, so from then on
// a control signal waits, pending, for the signal thread and ends the run
// with its documented status; only one that arrives while the loader is
// still at work meets its default action.
#include "platform/signal_thread.h"

namespace {

void blockControlSignalsFirst(int, char**, char**) { blockSignalsAtStart(kControlSignals); }

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const blockFirst)(int, char**, char**) = blockControlSignalsFirst;

}  // namespace
