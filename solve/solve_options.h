// The command line of pawedge-solve.
#ifndef PAWEDGE_SOLVE_SOLVE_OPTIONS_H_
#define PAWEDGE_SOLVE_SOLVE_OPTIONS_H_

#include <string>
#include <vector>

#include "solve/report_writer.h"

struct SolveOptions {
  std::vector<std::string> inputs;  // the input files, as given, in order
  SolveFormat format = SolveFormat::kText;
  std::string output;               // empty: standard output
  bool help = false;
  bool version = false;
};

// The text --help prints, and what --version prints.
extern const char kSolveUsage[];
extern const char kSolveVersion[];

// Parses argv[1..argc). Returns false with a one-line *error on bad usage.
// Uses getopt's global state (see options/tool_command_line.h).
bool parseSolveOptions(int argc, const char* const* argv, SolveOptions* options,
                       std::string* error);

#endif  // PAWEDGE_SOLVE_SOLVE_OPTIONS_H_
