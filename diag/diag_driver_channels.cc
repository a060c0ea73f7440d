// The channel operations the diagnostics call, for diag_driver, which has
// no channels of its own. closeAllChannels reports on standard output that
// it ran, and with DIAG_DRIVER_CLOSE_FAILS set it fails as a report file on
// a full device would: error during write on unit 6. DIAG_DRIVER_SLOW_CLOSE
// makes it take that many milliseconds, as a slow disk would.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "diag/condition.h"
#include "run/channels.h"

bool closeAllChannels(Condition* failure) {
  static bool closed = false;
  if (closed) return true;
  closed = true;
  static const char kClosed[] = "channels closed\n";
  if (const char* ms = std::getenv("DIAG_DRIVER_SLOW_CLOSE")) {
    ::usleep(static_cast<useconds_t>(std::atol(ms) * 1000));
  }
  if (::write(STDOUT_FILENO, kClosed, sizeof kClosed - 1) < 0) return true;
  if (std::getenv("DIAG_DRIVER_CLOSE_FAILS") != nullptr) {
    *failure = Condition{ConditionKind::kWriteError, 6, "/data/report.txt", true, ENOSPC};
    return false;
  }
  return true;
}

void normalStop() {
  Condition failure{};
  if (!closeAllChannels(&failure)) raiseCondition(failure);
  std::_Exit(0);
}
