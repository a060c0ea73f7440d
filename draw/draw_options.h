// The command line of pawedge-draw.
#ifndef PAWEDGE_DRAW_DRAW_OPTIONS_H_
#define PAWEDGE_DRAW_DRAW_OPTIONS_H_

#include <string>

#include "draw/drawing_name.h"
#include "options/companion_main.h"

struct DrawOptions {
  std::string input;      // the input file, as given
  std::string outputDir;  // empty: the current directory
  DrawingFormat format = DrawingFormat::kSvg;
};

// The text --help prints.
extern const char kDrawUsage[];

// The line --version prints, with its line feed.
extern const char kDrawVersionLine[];

// The options of pawedge-draw, -o and --format, and its one INPUT,
// filling *options, which must outlive what is returned.
CommandLine drawCommandLine(DrawOptions* options);

#endif  // PAWEDGE_DRAW_DRAW_OPTIONS_H_
