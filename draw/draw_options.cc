#include "draw/draw_options.h"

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
    "\n"
    "Exit status: 0 when every problem was drawn, 1 when reading INPUT or writing a\n"
    "drawing failed, 2 for bad usage.\n";

namespace {

// The value of an option given as "--name=value", "--name value", "-o value"
// or "-ovalue". Advances *i past a separate value.
bool optionValue(std::string_view arg, std::string_view name, int argc,
                 const char* const* argv, int* i, std::string* value, bool* matched,
                 std::string* error) {
  *matched = false;
  if (arg == name) {
    *matched = true;
    if (*i + 1 >= argc) {
      *error = "option " + std::string(name) + " needs a value";
      return false;
    }
    *value = argv[++*i];
    return true;
  }
  const bool longForm = name.size() > 2;
  if (longForm && arg.size() > name.size() && arg.substr(0, name.size()) == name &&
      arg[name.size()] == '=') {
    *matched = true;
    *value = arg.substr(name.size() + 1);
    return true;
  }
  if (!longForm && arg.size() > 2 && arg.substr(0, 2) == name) {
    *matched = true;
    *value = arg.substr(2);
    return true;
  }
  return true;
}

}  // namespace

bool parseDrawOptions(int argc, const char* const* argv, DrawOptions* options,
                      std::string* error) {
  bool haveInput = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        optionsEnded = true;
        continue;
      }
      if (arg == "--help" || arg == "-h") {
        options->help = true;
        continue;
      }
      std::string value;
      bool matched = false;
      for (std::string_view name : {"-o", "--output"}) {
        if (!optionValue(arg, name, argc, argv, &i, &value, &matched, error)) return false;
        if (matched) {
          if (value.empty()) {
            *error = "the output directory is empty";
            return false;
          }
          options->outputDir = value;
          break;
        }
      }
      if (matched) continue;
      if (!optionValue(arg, "--format", argc, argv, &i, &value, &matched, error)) return false;
      if (matched) {
        if (!parseFormatName(value, &options->format)) {
          *error = "unknown format '" + value + "' (svg, png or pdf)";
          return false;
        }
        continue;
      }
      *error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
    if (haveInput) {
      *error = "more than one INPUT ('" + options->input + "', '" + std::string(arg) + "')";
      return false;
    }
    options->input = arg;
    haveInput = true;
  }
  if (!haveInput && !options->help) {
    *error = "no INPUT given";
    return false;
  }
  return true;
}
