#include "check/check_options.h"

#include <string_view>

#include "options/tool_command_line.h"

const char kCheckUsage[] =
    "Usage: pawedge-check [--format text|csv|json] [-o FILE] INPUT...\n"
    "Checks every problem of the INPUT files (pawedge's input-file format): runs\n"
    "pawedge's own analysis, compares its PAH with the maximum-thrust wedge of the\n"
    "same section, and flags input that reads as something else and sections\n"
    "outside the method.\n"
    "\n"
    "Options:\n"
    "  --format text|csv|json   the output's form (default: text, a table for a terminal)\n"
    "  -o FILE, --output FILE   write the output to FILE instead of standard output\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Warnings: implied-decimals:FIELD, comma-shift:FIELD, phi-range, beta-ge-phi,\n"
    "g-off-slope, no-convergence, non-finite, below-max-wedge, no-end-line,\n"
    "no-problems (a file that holds no problem).\n"
    "\n"
    "Exit status: 0 when no problem has a warning, 1 when any has, 2 when an input\n"
    "cannot be used, the output cannot be written or is an input, memory runs\n"
    "out, or for bad usage.\n";

const char kCheckVersion[] = "pawedge-check " PAWEDGE_VERSION "\n";

namespace {

bool parseFormat(std::string_view name, OutputFormat* format) {
  static const struct {
    const char* name;
    OutputFormat format;
  } kFormats[] = {{"text", OutputFormat::kText}, {"csv", OutputFormat::kCsv},
                  {"json", OutputFormat::kJson}};
  for (const auto& f : kFormats) {
    if (name == f.name) {
      *format = f.format;
      return true;
    }
  }
  return false;
}

}  // namespace

bool parseCheckOptions(int argc, const char* const* argv, CheckOptions* options,
                       std::string* error) {
  const auto handle = [&](ToolArgument kind, std::string_view value, std::string* error) {
    switch (kind) {
      case ToolArgument::kOperand:
        options->inputs.emplace_back(value);
        return true;
      case ToolArgument::kOutput:
        if (value.empty()) {
          *error = "the output file name is empty";
          return false;
        }
        options->output = value;
        return true;
      case ToolArgument::kFormat:
        if (!parseFormat(value, &options->format)) {
          *error = "unknown format '" + std::string(value) + "' (text, csv or json)";
          return false;
        }
        return true;
    }
    return false;
  };
  ToolRequests requests;
  if (!scanToolCommandLine(argc, argv, handle, &requests, error)) return false;
  options->help = requests.help;
  options->version = requests.version;
  return true;
}
