#include "check/check_options.h"

#include <getopt.h>

#include <string_view>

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
    "g-off-slope, no-convergence, non-finite, below-max-wedge, no-end-line.\n"
    "\n"
    "Exit status: 0 when no problem has a warning, 1 when any has, 2 when an input\n"
    "cannot be used, the output cannot be written, or for bad usage.\n";

const char kCheckVersion[] = "pawedge-check " PAWEDGE_VERSION "\n";

namespace {

// Long options without a short twin return values past any character.
constexpr int kFormatOption = 256;
constexpr int kVersionOption = 257;

// '-' first: operands come back in order as code 1, and argv is never
// permuted; ':' next: a missing value comes back as ':', not '?'.
constexpr char kShortOptions[] = "-:ho:";

const option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"output", required_argument, nullptr, 'o'},
    {"format", required_argument, nullptr, kFormatOption},
    {"version", no_argument, nullptr, kVersionOption},
    {nullptr, 0, nullptr, 0},
};

const option* optionWithCode(int code) {
  for (const option* o = kLongOptions; o->name != nullptr; ++o) {
    if (o->val == code) return o;
  }
  return nullptr;
}

// getopt_long also takes abbreviations ("--form") and short options run
// together ("-ho"); an option counts only spelled in full, with its value
// attached ("--format=csv", "-oout.csv") or separate.
bool spelledInFull(std::string_view arg, const option& o) {
  if (arg.starts_with("--")) {
    const std::size_t equals = arg.find('=');
    const std::size_t end = equals == std::string_view::npos ? arg.size() : equals;
    return arg.substr(2, end - 2) == o.name;
  }
  return arg.size() >= 2 && arg[1] == o.val &&
         (arg.size() == 2 || o.has_arg == required_argument);
}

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
  optind = 0;  // a fresh scan from argv[1]
  opterr = 0;  // the messages are the tool's own
  char* const* args = const_cast<char* const*>(argv);  // never permuted, see above
  for (;;) {
    const int current = optind == 0 ? 1 : optind;  // the argument scanned next
    const int code = getopt_long(argc, args, kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    if (code == 1) {
      options->inputs.push_back(optarg);
      continue;
    }
    const std::string_view arg = argv[current];
    const option* o = optionWithCode(code == ':' ? optopt : code);
    if (code == '?' || o == nullptr || !spelledInFull(arg, *o)) {
      *error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
    if (code == ':') {
      *error = "option " + std::string(arg) + " needs a value";
      return false;
    }
    switch (code) {
      case 'h':
        options->help = true;
        break;
      case kVersionOption:
        options->version = true;
        break;
      case 'o':
        if (*optarg == '\0') {
          *error = "the output file name is empty";
          return false;
        }
        options->output = optarg;
        break;
      case kFormatOption:
        if (!parseFormat(optarg, &options->format)) {
          *error = "unknown format '" + std::string(optarg) + "' (text, csv or json)";
          return false;
        }
        break;
    }
  }
  // Whatever follows "--" is an operand, dash or not.
  for (int i = optind; i < argc; ++i) options->inputs.push_back(argv[i]);
  if (options->inputs.empty() && !options->help && !options->version) {
    *error = "no INPUT given";
    return false;
  }
  return true;
}
