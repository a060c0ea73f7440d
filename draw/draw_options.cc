/*
 * Holds the help and version texts of pawedge-draw and builds the CommandLine that fills a
 * DrawOptions. The -o and --format options write straight into its fields. A positional callback
 * takes INPUT and refuses a second one. Callers parse with the returned value, so the DrawOptions
 * it points into has to stay alive for as long as that value is used.
 */
#include "draw/draw_options.h"

#include <string_view>

// One literal joined from adjacent string literals, each line ending in its own line feed, so
// whoever prints it need add none.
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

// PAWEDGE_VERSION must expand to a string literal for this concatenation to compile.
const char kDrawVersionLine[] = "pawedge-draw " PAWEDGE_VERSION "\n";

namespace {

// Named as their extensions.
const FormatName<DrawingFormat> kFormats[] = {{formatName(DrawingFormat::kSvg), DrawingFormat::kSvg},
                                              {formatName(DrawingFormat::kPng), DrawingFormat::kPng},
                                              {formatName(DrawingFormat::kPdf), DrawingFormat::kPdf}};

}  // namespace

CommandLine drawCommandLine(DrawOptions* options) {
  // haveInput lives in the mutable lambda's own copy, so each drawCommandLine call starts fresh.
  // Given "a.txt b.txt", the second call fails with "more than one INPUT ('a.txt', 'b.txt')".
  const auto input = [options, haveInput = false](std::string_view value,
                                                  Status* status) mutable {
    // A flag rather than options->input.empty(), so that an empty first INPUT still counts as
    // given.
    if (haveInput) {
      *status = Status::Usage("more than one INPUT ('" + options->input + "', '" +
                              std::string(value) + "')");
      return false;
    }
    options->input = value;
    haveInput = true;
    return true;
  };
  // The options come first and the positional handler after. --format accepts only the names
  // listed in kFormats, so "gif" is refused.
  return {{outputOption(&options->outputDir),
           formatOption<DrawingFormat>(kFormats, &options->format)},
          input};
}
