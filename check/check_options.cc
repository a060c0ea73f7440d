#include "check/check_options.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "options/tool_command_line.h"

const char kCheckUsage[] =
    "Usage: pawedge-check [--format text|csv|json|toml] [--tolerance PCT] [-o FILE] INPUT...\n"
    "Checks every problem of the INPUT files (pawedge's input-file format): runs\n"
    "pawedge's own analysis, compares its PAH and MOT with the maximum-thrust wedge\n"
    "of the same section and where its thrust acts, and flags input that reads as\n"
    "something else and sections outside the method.\n"
    "\n"
    "Options:\n"
    "  --format text|csv|json|toml  the output's form (default: text, a table for a\n"
    "                           terminal; toml: each problem as a pawedge-solve wall)\n"
    "  --tolerance PCT          flag PAH or MOT more than PCT per cent below the\n"
    "                           maximum-thrust wedge's (default 2)\n"
    "  -o FILE, --output FILE   write the output to FILE instead of standard output\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Warnings: implied-decimals:FIELD, comma-shift:FIELD, phi-range, beta-ge-phi,\n"
    "g-off-slope, no-convergence, non-finite, below-max-wedge, below-max-moment,\n"
    "angle-beyond-phi, upward-thrust, no-end-line, no-problems (a file that holds\n"
    "no problem).\n"
    "\n"
    "Exit status: 0 when no problem has a warning, 1 when any has, 2 when an input\n"
    "cannot be used (nothing at all is written) or changed while it was read, the\n"
    "output cannot be written or is an input, memory runs out, or for bad usage.\n";

const char kCheckVersion[] = "pawedge-check " PAWEDGE_VERSION "\n";

namespace {

bool parseFormat(std::string_view name, OutputFormat* format) {
  static const struct {
    const char* name;
    OutputFormat format;
  } kFormats[] = {{"text", OutputFormat::kText},
                  {"csv", OutputFormat::kCsv},
                  {"json", OutputFormat::kJson},
                  {"toml", OutputFormat::kToml}};
  for (const auto& f : kFormats) {
    if (name == f.name) {
      *format = f.format;
      return true;
    }
  }
  return false;
}

constexpr std::string_view kTolerance = "--tolerance";

// A percentage: a finite decimal number, not below 0.
bool parseTolerance(std::string_view text, double* pct) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || v < 0.0) return false;
  *pct = v;
  return true;
}

// Takes --tolerance PCT and --tolerance=PCT out of argv (up to a "--"),
// which the shared scanner does not know, and leaves the rest in *rest.
bool takeTolerance(int argc, const char* const* argv, CheckOptions* options,
                   std::vector<const char*>* rest, std::string* error) {
  bool operandsOnly = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i == 0 || operandsOnly || !arg.starts_with(kTolerance)) {
      operandsOnly = operandsOnly || (i > 0 && arg == "--");
      rest->push_back(argv[i]);
      continue;
    }
    std::string_view value;
    if (arg == kTolerance) {
      if (i + 1 == argc) {
        *error = "option --tolerance needs a value";
        return false;
      }
      value = argv[++i];
    } else if (arg[kTolerance.size()] == '=') {
      value = arg.substr(kTolerance.size() + 1);
    } else {
      rest->push_back(argv[i]);  // "--toleranceX": the scanner calls it unknown
      continue;
    }
    if (!parseTolerance(value, &options->tolerancePct)) {
      *error = "the tolerance '" + std::string(value) + "' is not a percentage of 0 or more";
      return false;
    }
  }
  return true;
}

}  // namespace

bool parseCheckOptions(int argc, const char* const* argv, CheckOptions* options,
                       std::string* error) {
  std::vector<const char*> rest;
  if (!takeTolerance(argc, argv, options, &rest, error)) return false;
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
          *error = "unknown format '" + std::string(value) + "' (text, csv, json or toml)";
          return false;
        }
        return true;
    }
    return false;
  };
  ToolRequests requests;
  const int count = static_cast<int>(rest.size());
  rest.push_back(nullptr);  // argv[argc], as getopt may expect
  if (!scanToolCommandLine(count, rest.data(), handle, &requests, error)) {
    return false;
  }
  options->help = requests.help;
  options->version = requests.version;
  return true;
}
