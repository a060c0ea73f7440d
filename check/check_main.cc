// pawedge-check: pawedge's results for a batch of input files, each beside
// the maximum-thrust wedge of its section, with what should not be trusted
// flagged.
#include <cstdio>
#include <new>
#include <string>

#include "check/check_options.h"
#include "check/check_run.h"
#include "platform/companion_process.h"
#include "platform/file_identity.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"
#include "text/terminal_text.h"

namespace {

// One line on standard error; names in it may hold any byte.
void complain(const std::string& message) {
  std::fprintf(stderr, "pawedge-check: %s\n", escapeMessage(message).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  prepareCompanionProcess("pawedge-check", kUnusable);

  CheckOptions options;
  std::string error;
  if (!parseCheckOptions(argc, argv, &options, &error)) {
    complain(error + " (see pawedge-check --help)");
    return kUnusable;
  }
  if (options.help || options.version) {
    std::fputs(options.help ? kCheckUsage : kCheckVersion, stdout);
    return std::fflush(stdout) == 0 ? kNoWarnings : kUnusable;
  }
  // The output never replaces an input, whatever its spelling: refused
  // before anything is read or written.
  if (std::size_t input; !options.output.empty() &&
                         outputDenotesInput(options.output, options.inputs, &input)) {
    complain("cannot write " + options.output + ": it is the input file " +
             options.inputs[input]);
    return kUnusable;
  }

  return runCheck(options, complain);
}
