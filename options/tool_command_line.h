// The command line that the companion tools share: -h/--help,
// -o/--output VALUE, --format VALUE, --version and operands, scanned with
// getopt_long in the order they stand. An option counts only spelled in
// full: getopt_long alone would also take an abbreviation ("--form") and
// short options run together ("-ho").
#ifndef PAWEDGE_OPTIONS_TOOL_COMMAND_LINE_H_
#define PAWEDGE_OPTIONS_TOOL_COMMAND_LINE_H_

#include <functional>
#include <string>
#include <string_view>

enum class ToolArgument { kOutput, kFormat, kOperand };

// What asks the tool to print a text and do nothing else.
struct ToolRequests {
  bool help = false;     // -h, --help
  bool version = false;  // --version
};

// Receives each option that takes a value, with its value, and each
// operand, in order; returns false with *error to stop the scan.
using ToolArgumentHandler =
    std::function<bool(ToolArgument kind, std::string_view value, std::string* error)>;

// Scans argv[1..argc). Returns false with a one-line *error for an unknown
// or misspelt option, an option without its value, no operand at all
// (unless --help or --version asks for a text), or when the handler
// returns false. Whatever follows "--" is an operand. Uses getopt's global
// state, which it resets on entry: it may be called again, but not from
// two threads at once.
bool scanToolCommandLine(int argc, const char* const* argv, const ToolArgumentHandler& handle,
                         ToolRequests* requests, std::string* error);

#endif  // PAWEDGE_OPTIONS_TOOL_COMMAND_LINE_H_
