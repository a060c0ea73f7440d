// pawedge-draw: a drawing of each problem of an input file, with the
// critical trial wedge that pawedge reports for it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

#include "draw/draw_options.h"
#include "draw/drawing_file.h"
#include "draw/drawing_name.h"
#include "draw/drawing_title.h"
#include "input/problem_file_reader.h"
#include "draw/sheet.h"

namespace {

constexpr int kRunFailure = 1;
constexpr int kBadUsage = 2;

int fail(const std::string& message) {
  std::fprintf(stderr, "pawedge-draw: %s\n", message.c_str());
  return kRunFailure;
}

// Draws every problem of the input in turn; stops at the first failure,
// keeping the drawings already written.
int drawAll(const DrawOptions& options) {
  std::string error;
  ProblemFileReader reader;
  if (!reader.open(options.input, &error)) return fail(error);
  const std::string stem = inputStem(options.input);
  for (int number = 1;; ++number) {
    ProblemRecord problem;
    switch (reader.next(&problem, &error)) {
      case ProblemFileReader::Status::kEnd:
        return 0;
      case ProblemFileReader::Status::kFailed:
        return fail(error);
      case ProblemFileReader::Status::kProblem:
        break;
    }
    const std::string path = drawingPath(options.outputDir, stem, number, options.format);
    const Sheet sheet = buildSheet(problem.values, stem, number, drawingTitle(problem.separator));
    if (!writeDrawing(sheet, options.format, path, &error)) {
      return fail("cannot write " + path + ": " + error);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  DrawOptions options;
  std::string error;
  if (!parseDrawOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "pawedge-draw: %s (see pawedge-draw --help)\n", error.c_str());
    return kBadUsage;
  }
  if (options.help || options.version) {
    std::fputs(options.help ? kDrawUsage : kDrawVersionLine, stdout);
    return std::fflush(stdout) == 0 ? 0 : kRunFailure;
  }

  installConditionThrower();
  const int status = drawAll(options);
  // Cairo and its font library keep caches for the life of the process;
  // freeing them leaves a leak check at exit only the tool's own memory.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
