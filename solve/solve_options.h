// The command line of pawedge-solve.
#ifndef PAWEDGE_SOLVE_SOLVE_OPTIONS_H_
#define PAWEDGE_SOLVE_SOLVE_OPTIONS_H_

#include <string>
#include <vector>

#include "options/companion_main.h"
#include "solve/report_writer.h"

struct SolveOptions {
  std::vector<std::string> inputs;  // the input files, as given, in order
  SolveFormat format = SolveFormat::kText;
  std::string output;               // empty: standard output
};

// The text --help prints, and what --version prints.
extern const char kSolveUsage[];
extern const char kSolveVersion[];

// The options of pawedge-solve, --format and -o, and its INPUT operands,
// filling *options, which must outlive what is returned.
CommandLine solveCommandLine(SolveOptions* options);

#endif  // PAWEDGE_SOLVE_SOLVE_OPTIONS_H_
