/*
 * Runs a companion tool's main. It prepares the process, then reads the command line from the
 * tool's table plus --help and --version. When either of those is asked for, it prints that text
 * and stops. Otherwise it hands the tool's run a complaint that writes "TOOL: " and the escaped
 * user message to standard error.
 */
#include "options/companion_main.h"

#include <cstdio>

#include "platform/companion_process.h"
#include "status/user_message.h"
#include "text/terminal_text.h"

bool readCompanionCommandLine(const CommandLine& commandLine, int argc, const char* const* argv,
                              CompanionRequests* requests, Status* status) {
  bool haveOperand = false;
  // A copy, so adding the help and version rows leaves the tool's own table unchanged.
  std::vector<OptionRow> rows = commandLine.options;
  rows.push_back({"help", 'h', false, [requests](std::string_view, Status*) {
                    requests->help = true;
                    return true;
                  }});
  rows.push_back({"version", 0, false, [requests](std::string_view, Status*) {
                    requests->version = true;
                    return true;
                  }});
  // Marks an operand as seen before the tool's handler runs; if that handler fails, the scan stops
  // anyway.
  const auto operand = [&](std::string_view value, Status* failure) {
    haveOperand = true;
    return commandLine.operand(value, failure);
  };
  if (!scanOptions(argc, argv, rows, operand, status)) return false;
  // --help or --version alone is a complete command line, so only their absence makes a missing
  // operand an error.
  if (!haveOperand && !requests->help && !requests->version) {
    *status = Status::Usage("no INPUT given");
    return false;
  }
  return true;
}

int companionMain(const Companion& tool, int argc, const char* const* argv) {
  prepareCompanionProcess(tool.name, tool.failureStatus);
  const Complaint complain = [&tool](const Status& failure) {
    std::fprintf(stderr, "%s: %s\n", tool.name, escapeMessage(userMessage(failure)).c_str());
  };

  CompanionRequests requests;
  if (Status usage; !readCompanionCommandLine(tool.commandLine, argc, argv, &requests, &usage)) {
    // For a missing operand the user sees "pawedge-check: no INPUT given (see pawedge-check
    // --help)".
    complain(Status::Usage(userMessage(usage) + " (see " + tool.name + " --help)"));
    return tool.badUsageStatus;
  }
  if (requests.help || requests.version) {
    // When both are asked for, --help wins.
    std::fputs(requests.help ? tool.usage : tool.version, stdout);
    // A failed flush means the text may not have reached the output, so it ends with failureStatus
    // rather than 0.
    return std::fflush(stdout) == 0 ? 0 : tool.failureStatus;
  }
  return tool.run(complain);
}
