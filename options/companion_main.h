// What the three companion tools (pawedge-check, pawedge-solve and
// pawedge-draw) share from main on: the process prepared for their
// failures, the command line read from the tool's table, --help and
// --version, the words of a failure (userMessage) after the tool's name,
// and the exit status of bad usage.
#ifndef PAWEDGE_OPTIONS_COMPANION_MAIN_H_
#define PAWEDGE_OPTIONS_COMPANION_MAIN_H_

#include <functional>
#include <string>
#include <vector>

#include "options/option_scanner.h"
#include "status/status.h"

// Tells a failure on standard error, a line of its own: "TOOL: " and its
// userMessage, escaped for a terminal.
using Complaint = std::function<void(const Status& failure)>;

// A tool's own options and what it does with its operands (the inputs).
struct CommandLine {
  std::vector<OptionRow> options;
  ValueHandler operand;
};

// What asks the tool to print a text and do nothing else.
struct CompanionRequests {
  bool help = false;     // --help, -h
  bool version = false;  // --version
};

// Scans argv against the tool's options and --help, -h and --version.
// Returns false with a usage *status as scanOptions does, and with "no
// INPUT given" when no operand stands and neither --help nor --version.
bool readCompanionCommandLine(const CommandLine& commandLine, int argc, const char* const* argv,
                              CompanionRequests* requests, Status* status);

struct Companion {
  const char* name;     // "pawedge-check": a literal, the start of each message
  const char* usage;    // what --help prints
  const char* version;  // what --version prints, a whole line
  CommandLine commandLine;
  // The run, once the command line is read; returns the exit status.
  std::function<int(const Complaint& complain)> run;
  int badUsageStatus;
  // Memory run out, or the text of --help or --version not written.
  int failureStatus;
};

// The whole of a companion's main: bad usage is told as
// "TOOL: WHY (see TOOL --help)" and ends with badUsageStatus.
int companionMain(const Companion& tool, int argc, const char* const* argv);

#endif  // PAWEDGE_OPTIONS_COMPANION_MAIN_H_
