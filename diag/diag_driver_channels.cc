// The channel operations the diagnostics call, for diag_driver, which has
// no channels of its own. closeAllChannels reports on standard output that
// it ran, and with DIAG_DRIVER_CLOSE_FAILS set it fails as a report file on
// a full device would: error during write on unit 6.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "diag/condition.h"
#include "run/channels.h"

void closeAllChannels() {
  static bool closed = false;
  if (closed) return;
  closed = true;
  static const char kClosed[] = "channels closed\n";
  if (::write(STDOUT_FILENO, kClosed, sizeof kClosed - 1) < 0) return;
  if (std::getenv("DIAG_DRIVER_CLOSE_FAILS") != nullptr) {
    raiseCondition(Condition{ConditionKind::kWriteError, 6, "/data/report.txt", true, ENOSPC});
  }
}

void normalStop() {
  closeAllChannels();
  std::_Exit(0);
}
