// pawedge-draw: a drawing of each problem of an input file, with the
// critical trial wedge that pawedge reports for it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

#include "draw/cairo_pen.h"
#include "draw/draw_options.h"
#include "draw/drawing_file.h"
#include "draw/drawing_name.h"
#include "draw/drawing_title.h"
#include "draw/input_kind.h"
#include "draw/sheet.h"
#include "draw/wall_sheet.h"
#include "input/problem_file_reader.h"
#include "options/companion_main.h"
#include "platform/block_reader.h"
#include "platform/file_identity.h"
#include "platform/file_system.h"
#include "wallfile/wall_file.h"
#include "status/status.h"
#include "text/separator_title.h"

namespace {

constexpr int kRunFailure = 1;
constexpr int kBadUsage = 2;  // also an output that would replace the input

// A run of the tool, once its command line is read.
class DrawRun {
 public:
  DrawRun(const DrawOptions& options, const Complaint& complain)
      : options_(options), complain_(complain) {}
  int drawAll();

 private:
  int fail(const Status& failure) {
    complain_(failure);
    return kRunFailure;
  }
  int failWithNothingToDraw(const char* code, const std::string& why);
  int drawWalls(const std::string& stem);

  const DrawOptions& options_;
  const Complaint& complain_;
  CairoTextMeasure text_;
};

// The kind of the input: by its first block of bytes when it is a regular
// file, which can be read again from its start; by its name (".toml":
// walls) when those bytes cannot tell, and for a pipe or a device.
InputKind kindOfInput(const std::string& path) {
  // A file that cannot be opened or read is judged by its name; the
  // reading proper reports the failure.
  BlockReader reader;
  Status ignored;
  if (reader.open(path, &ignored) && reader.regular()) {
    std::string start(65536, '\0');
    std::size_t got = 0, total = 0;
    bool whole = false;
    while (total < start.size() &&
           reader.read(start.data() + total, start.size() - total, &got, &ignored)) {
      if (got == 0) {
        whole = true;
        break;
      }
      total += got;
    }
    start.resize(total);
    if (const std::optional<InputKind> kind = inputKindOf(start, whole)) return *kind;
  }
  return inputKindOfName(path);
}

// The one line of a file that holds nothing to draw, flagged as
// pawedge-check and pawedge-solve flag it.
int DrawRun::failWithNothingToDraw(const char* code, const std::string& why) {
  return fail(Status::Failure(options_.input, std::string(code) + ": " + why));
}

// Draws every wall of a pawedge-solve file in turn, read a wall at a time;
// stops at the first failure (an error of the file included), keeping the
// drawings already written.
int DrawRun::drawWalls(const std::string& stem) {
  WallFile file(options_.input);
  std::string units;
  Status failure;
  int number = 0;
  const auto draw = [&](const WallInput& wall, Status* stop) {
    ++number;
    const std::string path = drawingPath(options_.outputDir, stem, number, options_.format);
    const WallSheet sheet = buildWallSheet(wall, units, stem, number, text_.measure());
    return writeDrawing(sheet, options_.format, path, stop);
  };
  if (!file.read(&units, draw, &failure)) return fail(failure);
  if (number == 0) return failWithNothingToDraw("no-walls", noWallsText(file.empty()));
  return 0;
}

// Draws every problem of the input in turn; stops at the first failure,
// keeping the drawings already written.
int DrawRun::drawAll() {
  const bool walls = kindOfInput(options_.input) == InputKind::kWalls;
  ProblemFileReader reader;
  Status status;
  if (!walls && !reader.open(options_.input, &status)) return fail(status);
  const std::string stem = inputStem(options_.input);
  // No drawing replaces the input, whatever the name it has among the
  // drawings (a link, a second name): refused before any is written.
  for (const std::string& name : directoryEntries(options_.outputDir)) {
    const std::string path = inOutputDir(options_.outputDir, name);
    if (std::size_t unused; isDrawingName(name, stem, options_.format) &&
                            outputDenotesInput(path, {options_.input}, &unused)) {
      complain_(Status::FileError(FailureKind::kWrite, path, 0,
                                  "it is the input file " + options_.input));
      return kBadUsage;
    }
  }
  if (walls) return drawWalls(stem);
  for (int number = 1;; ++number) {
    ProblemRecord problem;
    if (!reader.next(&problem, &status)) {
      if (reader.endedEmpty()) return failWithNothingToDraw("no-problems", kEmptyFileText);
      if (!status.ok()) return fail(status);
      if (number == 1) return failWithNothingToDraw("no-problems", kNoProblemText);
      return 0;
    }
    const std::string path = drawingPath(options_.outputDir, stem, number, options_.format);
    const std::string title = problem.separatorCut ? separatorTitleOfCut(problem.separator)
                                                   : problem.separator;
    const Sheet sheet = buildSheet(problem.values, stem, number, text_.measure(),
                                   drawingTitle(title), problem.line);
    if (!writeDrawing(sheet, options_.format, path, &status)) return fail(status);
  }
}

}  // namespace

int main(int argc, char** argv) {
  DrawOptions options;
  const auto run = [&](const Complaint& complain) {
    const int status = DrawRun(options, complain).drawAll();
    // Cairo and its font library keep caches for the life of the process;
    // freeing them leaves a leak check at exit only the tool's own memory.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
  };
  // Out of memory is a failure at run time, status 1.
  return companionMain({.name = "pawedge-draw",
                        .usage = kDrawUsage,
                        .version = kDrawVersionLine,
                        .commandLine = drawCommandLine(&options),
                        .run = run,
                        .badUsageStatus = kBadUsage,
                        .failureStatus = kRunFailure},
                       argc, argv);
}
