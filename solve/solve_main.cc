// pawedge-solve: the active thrust on retaining walls of any section by
// the maximum-thrust trial wedge, and where it acts.
#include <cstdio>
#include <new>
#include <string>

#include "platform/atomic_output.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"

#include "solve/solve_options.h"
#include "solve/solve_run.h"
#include "text/escape_control_bytes.h"

namespace {

// One line on standard error; names in it may hold any byte.
void complain(const std::string& message) {
  std::fprintf(stderr, "pawedge-solve: %s\n", escapeControlBytes(message).c_str());
}

// Memory ran out: one line and status 2, with nothing left half written.
// Allocates nothing.
[[noreturn]] void outOfMemory() {
  removeUncommittedOutputs();
  static const char kMessage[] = "pawedge-solve: out of memory\n";
  writeAll(kStandardError, kMessage, sizeof kMessage - 1);
  endProcess(kUnusable);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (EFBIG) instead of killing the
  // tool; a signal removes the temporary file of an unfinished output.
  ignoreFileSizeSignal();
  removeUncommittedOutputsOnSignals();
  std::set_new_handler(outOfMemory);

  SolveOptions options;
  std::string error;
  if (!parseSolveOptions(argc, argv, &options, &error)) {
    complain(error + " (see pawedge-solve --help)");
    return kUnusable;
  }
  if (options.help || options.version) {
    std::fputs(options.help ? kSolveUsage : kSolveVersion, stdout);
    return std::fflush(stdout) == 0 ? kNoWarnings : kUnusable;
  }
  return runSolve(options, complain);
}
