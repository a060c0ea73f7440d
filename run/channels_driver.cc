// Test driver for the channels: performs the operations named on its
// command line, in order, and reports each outcome on standard error
// (standard output belongs to the console channels). A raised condition is
// reported as
//   condition <number> unit <unit> file <name> errno <code|none>
// after which the channels are closed and the driver exits with the
// condition's number, as the process entry does.
//
// Operations: exists NAME | create NAME | replace NAME | connect NAME |
// report TEXT | console TEXT | read UNIT | rest | rename FROM TO |
// unlink PATH | fill-fds | close | stop |
// close-from-thread MS (another thread closes after MS milliseconds and
// ends the process, as a console event does) | report-forever TEXT
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "condition/condition.h"
#include "platform/process_ending.h"
#include "run/channels.h"

namespace {

[[noreturn]] void reportAndExit(const Condition& c) {
  std::string code = c.hasOsError ? std::to_string(c.osError) : "none";
  dprintf(2, "condition %d unit %d file %s errno %s\n", static_cast<int>(c.kind), c.unit,
          c.fileName.c_str(), code.c_str());
  Condition ignored;
  closeAllChannels(&ignored);
  _exit(static_cast<int>(c.kind));
}

LineSource& sourceFor(int unit) {
  switch (unit) {
    case kConsoleInputUnit: return consoleInput();
    case kDefaultInputUnit: return defaultConsoleInput();
    default: return inputChannel();
  }
}

void readOne(int unit) {
  LineSource& source = sourceFor(unit);
  char buf[256];
  std::size_t length = 0;
  if (!source.readLine(buf, sizeof buf, &length)) {
    // As the readers do at the end of input where a line is due.
    raiseCondition({ConditionKind::kEndOfFile, source.unit(), source.fileName()});
  }
  dprintf(2, "line %d [%.*s]\n", unit, static_cast<int>(length), buf);
}

// Copies what standard input still holds, to show what the reads left.
void dumpRest() {
  std::string rest;
  char buf[4096];
  ssize_t n;
  while ((n = read(0, buf, sizeof buf)) > 0) rest.append(buf, static_cast<std::size_t>(n));
  dprintf(2, "rest [%s]\n", rest.c_str());
}

[[noreturn]] void usage(const char* op) {
  dprintf(2, "channels_driver: bad operation %s\n", op);
  _exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  // As the process entry does: a broken pipe is a write error, not a signal.
  signal(SIGPIPE, SIG_IGN);
  setConditionHandler(reportAndExit);
  for (int i = 1; i < argc; ++i) {
    const std::string op = argv[i];
    auto arg = [&]() -> const char* {
      if (i + 1 >= argc) usage(op.c_str());
      return argv[++i];
    };
    if (op == "exists") {
      dprintf(2, "exists %s\n", reportFileExists(arg()) ? "true" : "false");
    } else if (op == "create") {
      createReportFile(arg());
    } else if (op == "replace") {
      replaceReportFile(arg());
    } else if (op == "connect") {
      connectInputFile(arg());
    } else if (op == "report") {
      reportChannel().writeRecord(arg());
    } else if (op == "console") {
      consoleOutput().writeRecord(arg());
    } else if (op == "read") {
      readOne(std::atoi(arg()));
    } else if (op == "rest") {
      dumpRest();
    } else if (op == "rename") {
      const char* from = arg();
      if (rename(from, arg()) != 0) usage("rename");
    } else if (op == "unlink") {
      if (unlink(arg()) != 0) usage("unlink");
    } else if (op == "fill-fds") {
      // Meet the channel types first: the sanitizer's type check needs a
      // descriptor of its own the first time it sees a type.
      for (int unit : {kConsoleInputUnit, kDefaultInputUnit, kInputFileUnit}) {
        sourceFor(unit).unit();
      }
      while (open("/dev/null", O_RDONLY) >= 0) {
      }
    } else if (op == "close-from-thread") {
      const long ms = std::atol(arg());
      std::thread([ms] {
        const timespec delay{ms / 1000, (ms % 1000) * 1000000};
        nanosleep(&delay, nullptr);
        // As the signal thread ends a run.
        wakeBlockedWrites();
        claimProcessEnd();
        Condition ignored;
        closeAllChannels(&ignored);
        _exit(0);
      }).detach();
    } else if (op == "report-forever") {
      const char* text = arg();
      for (;;) reportChannel().writeRecord(text);
    } else if (op == "close") {
      Condition failure;
      if (!closeAllChannels(&failure)) raiseCondition(failure);
    } else if (op == "stop") {
      normalStop();
    } else {
      usage(op.c_str());
    }
  }
  return 0;
}
