#include "solve/solve_options.h"

#include <string_view>

#include "options/tool_command_line.h"

const char kSolveUsage[] =
    "Usage: pawedge-solve [--format text|csv|json] [-o FILE] INPUT...\n"
    "Finds the active thrust on a retaining wall of any section by the\n"
    "maximum-thrust trial wedge: battered back, ground polyline, cohesion and a\n"
    "tension crack, water, wall friction, seismic coefficients, surcharge, strip\n"
    "and line loads; and the height at which the thrust acts. Each INPUT is a\n"
    "TOML file of [[wall]] tables (see man pawedge-solve).\n"
    "\n"
    "Options:\n"
    "  --format text|csv|json   the output's form (default: text, a table for a terminal)\n"
    "  -o FILE, --output FILE   write the output to FILE (under a temporary name,\n"
    "                           renamed at the end) instead of standard output\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Warnings: unbounded, mo-no-root, plane-below-phi, negative-thrust,\n"
    "delta-beyond-phi, no-walls (a file that holds no wall).\n"
    "\n"
    "Exit status: 0 when no wall has a warning, 1 when any has, 2 when an input\n"
    "cannot be used (nothing at all is written) or changed while it was read, the\n"
    "output cannot be written, or for bad usage.\n";

const char kSolveVersion[] = "pawedge-solve " PAWEDGE_VERSION "\n";

bool parseSolveOptions(int argc, const char* const* argv, SolveOptions* options,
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
        if (value == "text") {
          options->format = SolveFormat::kText;
        } else if (value == "csv") {
          options->format = SolveFormat::kCsv;
        } else if (value == "json") {
          options->format = SolveFormat::kJson;
        } else {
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
