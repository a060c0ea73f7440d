// pawedge-solve: the active thrust on retaining walls of any section by
// the maximum-thrust trial wedge, and where it acts.
#include <cstdio>
#include <string>

#include "platform/companion_process.h"
#include "solve/solve_options.h"
#include "solve/solve_run.h"
#include "text/terminal_text.h"

namespace {

// One line on standard error; names in it may hold any byte.
void complain(const std::string& message) {
  std::fprintf(stderr, "pawedge-solve: %s\n", escapeMessage(message).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  prepareCompanionProcess("pawedge-solve", kUnusable);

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
