#include "options/tool_command_line.h"

#include <getopt.h>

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

// With its value attached ("--format=png", "-opng") or separate.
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

bool scanToolCommandLine(int argc, const char* const* argv, const ToolArgumentHandler& handle,
                         ToolRequests* requests, std::string* error) {
  // 0 makes glibc (and musl) start a fresh scan, so that a second scan in
  // the same process begins at argv[1]. The messages are the tool's own.
  optind = 0;
  opterr = 0;
  bool haveOperand = false;
  // Scanning in order never permutes argv, so the const array can be lent.
  char* const* args = const_cast<char* const*>(argv);
  for (;;) {
    const int current = optind == 0 ? 1 : optind;  // the argument scanned next
    const int code = getopt_long(argc, args, kShortOptions, kLongOptions, nullptr);
    if (code == -1) break;
    if (code == 1) {
      if (!handle(ToolArgument::kOperand, optarg, error)) return false;
      haveOperand = true;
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
    if (code == 'h') {
      requests->help = true;
    } else if (code == kVersionOption) {
      requests->version = true;
    } else if (!handle(code == 'o' ? ToolArgument::kOutput : ToolArgument::kFormat, optarg,
                       error)) {
      return false;
    }
  }
  for (int i = optind; i < argc; ++i) {
    if (!handle(ToolArgument::kOperand, argv[i], error)) return false;
    haveOperand = true;
  }
  if (!haveOperand && !requests->help && !requests->version) {
    *error = "no INPUT given";
    return false;
  }
  return true;
}
