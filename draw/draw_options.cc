#include "draw/draw_options.h"

#include <cstddef>
#include <string_view>

#include "options/tool_command_line.h"

const char kDrawUsage[] =
    "Usage: pawedge-draw [options] INPUT\n"
    "Draws every problem of INPUT, an input file of separator and problem lines,\n"
    "or every wall of INPUT, a pawedge-solve file (TOML, told by its content),\n"
    "with its critical trial wedge: one drawing per problem or wall, named\n"
    "<INPUT's name less its extension>-<number>.<format>.\n"
    "\n"
    "Options:\n"
    "  -o DIR, --output DIR     write the drawings into DIR (default: the current directory)\n"
    "  --format svg|png|pdf     the drawings' format (default: svg)\n"
    "  --help                   print this text and exit\n"
    "  --version                print the version and exit\n"
    "\n"
    "Exit status: 0 when every problem was drawn, 1 when reading INPUT or writing a\n"
    "drawing failed or INPUT holds nothing to draw (no-problems, no-walls), 2 for\n"
    "bad usage or when a drawing's name is INPUT under another name.\n";

const char kDrawVersionLine[] = "pawedge-draw " PAWEDGE_VERSION "\n";

bool parseDrawOptions(int argc, const char* const* argv, DrawOptions* options,
                      std::string* error) {
  bool haveInput = false;
  const auto handle = [&](ToolArgument kind, std::string_view value, std::string* error) {
    switch (kind) {
      case ToolArgument::kOperand:
        if (haveInput) {
          *error = "more than one INPUT ('" + options->input + "', '" + std::string(value) + "')";
          return false;
        }
        options->input = value;
        haveInput = true;
        return true;
      case ToolArgument::kOutput:
        if (value.empty()) {
          *error = "the output directory is empty";
          return false;
        }
        options->outputDir = value;
        return true;
      case ToolArgument::kFormat:
        if (!parseFormatName(value, &options->format)) {
          *error = "unknown format '" + std::string(value) + "' (svg, png or pdf)";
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
