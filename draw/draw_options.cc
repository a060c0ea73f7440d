#include "draw/draw_options.h"

#include <getopt.h>

#include <cstddef>
#include <string_view>

const char kDrawUsage[] =
    "Usage: pawedge-draw [options] INPUT\n"
    "Draws every problem of INPUT, an input file of separator and problem lines,\n"
    "with its critical trial wedge: one drawing per problem, named\n"
    "<INPUT's name less its extension>-<problem number>.<format>.\n"
    "\n"
    "Options:\n"
    "  -o DIR, --output DIR     write the drawings into DIR (default: the current directory)\n"
    "  --format svg|png|pdf     the drawings' format (default: svg)\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Exit status: 0 when every problem was drawn, 1 when reading INPUT or writing a\n"
    "drawing failed, 2 for bad usage.\n";

const char kDrawVersionLine[] = "pawedge-draw " PAWEDGE_VERSION "\n";

namespace {

// A long option without a short twin returns a value past any character.
constexpr int kFormatOption = 256;
constexpr int kVersionOption = 257;

// '-' first: operands come back in order as code 1, so that options and
// operands are judged in the order they stand and argv is never permuted;
// ':' next: a missing value comes back as ':', not '?'.
constexpr char kShortOptions[] = "-:ho:";

// Each short option has its long twin here, with the same code.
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

// getopt_long also takes an unambiguous abbreviation ("--form") and short
// options run together ("-ho"); the tool takes an option only spelled in
// full, with its value attached ("--format=png", "-opng") or separate.
bool spelledInFull(std::string_view arg, const option& o) {
  if (arg.starts_with("--")) {
    const std::size_t equals = arg.find('=');
    const std::size_t end = equals == std::string_view::npos ? arg.size() : equals;
    return arg.substr(2, end - 2) == o.name;
  }
  return arg.size() >= 2 && arg[1] == o.val &&
         (arg.size() == 2 || o.has_arg == required_argument);
}

}  // namespace

bool parseDrawOptions(int argc, const char* const* argv, DrawOptions* options,
                      std::string* error) {
  bool haveInput = false;
  const auto addInput = [&](std::string_view arg) {
    if (haveInput) {
      *error = "more than one INPUT ('" + options->input + "', '" + std::string(arg) + "')";
      return false;
    }
    options->input = arg;
    haveInput = true;
    return true;
  };

  // 0 makes glibc (and musl) start a fresh scan, so that a second parse in
  // the same process begins at argv[1]. The messages are the tool's own.
  optind = 0;
  opterr = 0;
  // Scanning in order never permutes argv, so the const array can be lent.
  char* const* args = const_cast<char* const*>(argv);
  for (;;) {
    const int current = optind == 0 ? 1 : optind;  // the argument scanned next
    const int code = getopt_long(argc, args, kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    if (code == 1) {
      if (!addInput(optarg)) return false;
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
          *error = "the output directory is empty";
          return false;
        }
        options->outputDir = optarg;
        break;
      case kFormatOption:
        if (!parseFormatName(optarg, &options->format)) {
          *error = "unknown format '" + std::string(optarg) + "' (svg, png or pdf)";
          return false;
        }
        break;
    }
  }
  // Whatever follows "--" is an operand, dash or not.
  for (int i = optind; i < argc; ++i) {
    if (!addInput(argv[i])) return false;
  }
  if (!haveInput && !options->help && !options->version) {
    *error = "no INPUT given";
    return false;
  }
  return true;
}
