// The command line of pawedge-check.
#ifndef PAWEDGE_CHECK_CHECK_OPTIONS_H_
#define PAWEDGE_CHECK_CHECK_OPTIONS_H_

#include <string>
#include <vector>

#include "check/check_writer.h"
#include "options/companion_main.h"
#include "review/problem_warnings.h"

struct CheckOptions {
  std::vector<std::string> inputs;  // the input files, as given, in order
  OutputFormat format = OutputFormat::kText;
  std::string output;               // empty: standard output
  // PAH or MOT more than this many per cent below the maximum-thrust
  // wedge's is flagged.
  double tolerancePct = kDefaultTolerancePct;
};

// The text --help prints, and what --version prints.
extern const char kCheckUsage[];
extern const char kCheckVersion[];

// The options of pawedge-check, --format, --tolerance and -o, and its
// INPUT operands, filling *options, which must outlive what is returned.
CommandLine checkCommandLine(CheckOptions* options);

#endif  // PAWEDGE_CHECK_CHECK_OPTIONS_H_
