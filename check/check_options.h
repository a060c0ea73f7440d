// The command line of pawedge-check.
#ifndef PAWEDGE_CHECK_CHECK_OPTIONS_H_
#define PAWEDGE_CHECK_CHECK_OPTIONS_H_

#include <string>
#include <vector>

#include "check/check_writer.h"
#include "review/problem_warnings.h"

struct CheckOptions {
  std::vector<std::string> inputs;  // the input files, as given, in order
  OutputFormat format = OutputFormat::kText;
  std::string output;               // empty: standard output
  // PAH or MOT more than this many per cent below the maximum-thrust
  // wedge's is flagged.
  double tolerancePct = kDefaultTolerancePct;
  bool help = false;                // --help: print the usage and do nothing else
  bool version = false;             // --version: print the version and do nothing else
};

// The text --help prints, and what --version prints.
extern const char kCheckUsage[];
extern const char kCheckVersion[];

// Parses argv[1..argc). Returns false with a one-line *error on bad usage.
// Uses getopt's global state, which it resets on entry: it may be called
// again, but not from two threads at once.
bool parseCheckOptions(int argc, const char* const* argv, CheckOptions* options,
                       std::string* error);

#endif  // PAWEDGE_CHECK_CHECK_OPTIONS_H_
