// pawedge-solve: the active thrust on retaining walls of any section by
// the maximum-thrust trial wedge, and where it acts.
#include <functional>

#include "solve/solve_options.h"
#include "solve/solve_run.h"
#include "options/companion_main.h"

int main(int argc, char** argv) {
  SolveOptions options;
  return companionMain({.name = "pawedge-solve", .usage = kSolveUsage, .version = kSolveVersion,
                        .commandLine = solveCommandLine(&options),
                        .run = std::bind_front(runSolve, std::cref(options)),
                        .badUsageStatus = kUnusable, .failureStatus = kUnusable},
                       argc, argv);
}
