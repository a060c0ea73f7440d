// Loaded with LD_PRELOAD into a program under test. Its initializer runs
// after the program's .preinit_array entries and before the program's own
// initializers and main: it writes "held before main" on standard output,
// then waits until a control signal is pending (at most 30 seconds), so
// that a test can send one while the program has not yet reached main,
// where nothing of the program but its first code has run.
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace {

bool controlSignalPending() {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  return sigismember(&pending, SIGINT) == 1 || sigismember(&pending, SIGQUIT) == 1 ||
         sigismember(&pending, SIGHUP) == 1 || sigismember(&pending, SIGTERM) == 1;
}

[[gnu::constructor]] void holdBeforeMain() {
  static const char kHeld[] = "held before main\n";
  if (write(STDOUT_FILENO, kHeld, sizeof kHeld - 1) < 0) return;
  const timespec step{0, 1000000};
  for (int waited = 0; waited < 30000 && !controlSignalPending(); ++waited) {
    nanosleep(&step, nullptr);
  }
}

}  // namespace
