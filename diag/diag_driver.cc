// A small program that exercises the diagnostics on its own, without the
// rest of the program: it raises a condition a few calls deep, or waits for
// a console control event. Used by diag_driver_test.
//
//   diag_driver raise NUMBER [ERRNO]   condition NUMBER on unit 7, file /data/in.txt
//   diag_driver inline                 condition 64 raised in an inlined routine
//   diag_driver deep DEPTH             condition 24 raised DEPTH calls deep
//   diag_driver bare                   condition 39 raised below a frame that has
//                                      no unwind information
//   diag_driver wait                   writes "waiting" and waits for an event
//   diag_driver race ORDER             condition 29 and a SIGINT, in ORDER:
//                                      condition-first (the signal arrives
//                                      while the condition's close runs),
//                                      event-first (the condition is raised
//                                      while the event's close runs), or
//                                      together (from two threads at once)
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "condition/condition.h"
#include "diag/run_program.h"

// Raised from under raiseWithoutUnwindInfo, which the unwinder cannot step
// out of.
extern "C" __attribute__((noinline, used)) void raiseFromBareFrame() {
  raiseCondition(Condition{ConditionKind::kReadError, 5, "CONIN$", true, 5});
}

#if defined(__x86_64__)
extern "C" void raiseWithoutUnwindInfo();
asm(R"(
  .text
  .globl raiseWithoutUnwindInfo
  .type raiseWithoutUnwindInfo, @function
raiseWithoutUnwindInfo:
  subq $8, %rsp
  call raiseFromBareFrame
  addq $8, %rsp
  ret
  .size raiseWithoutUnwindInfo, .-raiseWithoutUnwindInfo
)");
#else
extern "C" void raiseWithoutUnwindInfo() { raiseFromBareFrame(); }
#endif

namespace {

// What the race command orders itself by: each side waits until it sees
// the other where it means it to be, never for a fixed time.
enum class RaceOrder { kNone, kConditionFirst, kEventFirst, kTogether };
RaceOrder gRaceOrder = RaceOrder::kNone;
std::atomic<bool> gCloseStarted{false};
std::atomic<bool> gRaising{false};

// Waits until `condition` holds, for at most a minute (a loaded machine);
// the driver exits with 98 when it never does.
template <class Condition>
void waitFor(Condition condition) {
  for (int i = 0; i < 60000 && !condition(); ++i) ::usleep(1000);
  if (!condition()) std::_Exit(98);
}

// The signal is pending for the process: sent and not yet taken by the
// signal thread.
bool pendingForProcess(int sig) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return false;
  char line[256];
  unsigned long long mask = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "ShdPnd:", 7) == 0) mask = std::strtoull(line + 7, nullptr, 16);
  }
  std::fclose(status);
  return (mask & (1ULL << (sig - 1))) != 0;
}

// The driver has no channels of its own. Its close reports on standard
// output that it ran; with DIAG_DRIVER_CLOSE_FAILS set it fails as a report
// file on a full device would (error during write on unit 6), and
// DIAG_DRIVER_SLOW_CLOSE makes it take that many milliseconds, as a slow
// disk would.
bool closeDriverChannels(Condition* failure) {
  static bool closed = false;
  if (closed) return true;
  closed = true;
  gCloseStarted = true;
  if (gRaceOrder == RaceOrder::kConditionFirst) {
    // The condition is closing: the event arrives now, and the signal
    // thread takes it while the close still runs.
    ::kill(::getpid(), SIGINT);
    waitFor([] { return !pendingForProcess(SIGINT); });
  } else if (gRaceOrder == RaceOrder::kEventFirst) {
    waitFor([] { return gRaising.load(); });
  }
  if (const char* ms = std::getenv("DIAG_DRIVER_SLOW_CLOSE")) {
    ::usleep(static_cast<useconds_t>(std::atol(ms) * 1000));
  }
  static const char kClosed[] = "channels closed\n";
  if (::write(STDOUT_FILENO, kClosed, sizeof kClosed - 1) < 0) return true;
  if (std::getenv("DIAG_DRIVER_CLOSE_FAILS") != nullptr) {
    *failure = Condition{ConditionKind::kWriteError, 6, "/data/report.txt", true, ENOSPC};
    return false;
  }
  return true;
}

int gArgc;
char** gArgv;

__attribute__((noinline)) void raiseFromDriver(int number, int osError) {
  Condition condition{static_cast<ConditionKind>(number), 7, "/data/in.txt"};
  condition.hasOsError = osError != 0;
  condition.osError = osError;
  raiseCondition(condition);  // RAISE-LINE
}

__attribute__((noinline)) void readDriverInput(int number, int osError) {
  raiseFromDriver(number, osError);  // CALL-LINE
}

__attribute__((always_inline)) inline void convertDriverField() {
  raiseCondition(Condition{ConditionKind::kInputConversion, 5, "CONIN$"});  // INLINE-RAISE-LINE
}

__attribute__((noinline)) void readDriverProblem() {
  convertDriverField();  // INLINE-CALL-LINE
}

__attribute__((noinline)) void descend(int depth) {
  if (depth < 0) return;
  if (depth == 0) raiseCondition(Condition{ConditionKind::kEndOfFile, 5, "CONIN$"});
  descend(depth - 1);
  std::puts("unreachable");  // keeps the recursive call out of tail position
}

void driverRun(void*) {
  const char* command = gArgc > 1 ? gArgv[1] : "";
  if (std::strcmp(command, "raise") == 0 && gArgc > 2) {
    readDriverInput(std::atoi(gArgv[2]), gArgc > 3 ? std::atoi(gArgv[3]) : 0);
  } else if (std::strcmp(command, "inline") == 0) {
    readDriverProblem();
  } else if (std::strcmp(command, "deep") == 0 && gArgc > 2) {
    descend(std::atoi(gArgv[2]));
  } else if (std::strcmp(command, "bare") == 0) {
    raiseWithoutUnwindInfo();
  } else if (std::strcmp(command, "race") == 0 && gArgc > 2) {
    const std::string order = gArgv[2];
    if (order == "condition-first") {
      gRaceOrder = RaceOrder::kConditionFirst;
    } else if (order == "event-first") {
      gRaceOrder = RaceOrder::kEventFirst;
      ::kill(::getpid(), SIGINT);
      waitFor([] { return gCloseStarted.load(); });
      gRaising = true;
    } else {
      gRaceOrder = RaceOrder::kTogether;
      std::atomic<bool> go{false};
      std::thread([&go] {
        while (!go) {
        }
        ::kill(::getpid(), SIGINT);
      }).detach();
      go = true;
    }
    readDriverInput(29, 0);
  } else if (std::strcmp(command, "wait") == 0) {
    static const char kWaiting[] = "waiting\n";
    if (::write(STDOUT_FILENO, kWaiting, sizeof kWaiting - 1) < 0) std::_Exit(99);
    for (;;) ::pause();
  }
  std::fputs("diag_driver: unknown command\n", stderr);
  std::_Exit(99);
}

}  // namespace

int main(int argc, char** argv) {
  gArgc = argc;
  gArgv = argv;
  runProgram(driverRun, nullptr, closeDriverChannels);
}
