// The command line of pawedge-draw.
#ifndef PAWEDGE_DRAW_DRAW_OPTIONS_H_
#define PAWEDGE_DRAW_DRAW_OPTIONS_H_

#include <string>

#include "draw/drawing_name.h"

struct DrawOptions {
  std::string input;      // the input file, as given
  std::string outputDir;  // empty: the current directory
  DrawingFormat format = DrawingFormat::kSvg;
  bool help = false;      // --help: print the usage and do nothing else
  bool version = false;   // --version: print the version line and do nothing else
};

// The text --help prints.
extern const char kDrawUsage[];

// The line --version prints, with its line feed.
extern const char kDrawVersionLine[];

// Parses argv[1..argc). Returns false with a one-line *error on bad usage.
// Uses getopt's global state, which it resets on entry: it may be called
// again, but not from two threads at once.
bool parseDrawOptions(int argc, const char* const* argv, DrawOptions* options,
                      std::string* error);

#endif  // PAWEDGE_DRAW_DRAW_OPTIONS_H_
