// pawedge-check: pawedge's results for a batch of input files, each beside
// the maximum-thrust wedge of its section, with what should not be trusted
// flagged.
#include <functional>

#include "check/check_options.h"
#include "check/check_run.h"
#include "options/companion_main.h"

int main(int argc, char** argv) {
  CheckOptions options;
  return companionMain({.name = "pawedge-check", .usage = kCheckUsage, .version = kCheckVersion,
                        .commandLine = checkCommandLine(&options),
                        .run = std::bind_front(runCheck, std::cref(options)),
                        .badUsageStatus = kUnusable, .failureStatus = kUnusable},
                       argc, argv);
}
