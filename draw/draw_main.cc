// pawedge-draw: a drawing of each problem of an input file, with the
// critical trial wedge that pawedge reports for it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <new>
#include <optional>
#include <string>

#include "draw/draw_options.h"
#include "draw/drawing_file.h"
#include "draw/drawing_name.h"
#include "draw/drawing_title.h"
#include "draw/input_kind.h"
#include "draw/sheet.h"
#include "draw/wall_sheet.h"
#include "input/problem_file_reader.h"
#include "status/status.h"
#include "platform/atomic_output.h"
#include "platform/block_reader.h"
#include "platform/companion_process.h"
#include "platform/file_identity.h"
#include "platform/file_system.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"
#include "solve/wall_file.h"
#include "text/separator_title.h"
#include "text/terminal_text.h"

namespace {

constexpr int kRunFailure = 1;
constexpr int kBadUsage = 2;  // also an output that would replace the input

// One line on standard error; names in it may hold any byte.
void complain(const std::string& message) {
  std::fprintf(stderr, "pawedge-draw: %s\n", escapeMessage(message).c_str());
}

int fail(const std::string& message) {
  complain(message);
  return kRunFailure;
}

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
int failWithNothingToDraw(const std::string& path, const char* code, const std::string& why) {
  return fail(path + ": " + code + ": " + why);
}

// Draws every wall of a pawedge-solve file in turn, read a wall at a time;
// stops at the first failure (an error of the file included), keeping the
// drawings already written.
int drawWalls(const DrawOptions& options, const std::string& stem) {
  WallFile file(options.input);
  std::string units, error;
  int number = 0;
  const auto draw = [&](const WallInput& wall, std::string* stop) {
    ++number;
    const std::string path = drawingPath(options.outputDir, stem, number, options.format);
    const WallSheet sheet = buildWallSheet(wall, units, stem, number);
    Status status;
    if (writeDrawing(sheet, options.format, path, &status)) return true;
    *stop = "cannot write " + status.ToString();
    return false;
  };
  if (!file.read(&units, draw, &error)) return fail(error);
  if (number == 0) return failWithNothingToDraw(options.input, "no-walls", noWallsText(file.empty()));
  return 0;
}

// Draws every problem of the input in turn; stops at the first failure,
// keeping the drawings already written.
int drawAll(const DrawOptions& options) {
  const bool walls = kindOfInput(options.input) == InputKind::kWalls;
  ProblemFileReader reader;
  Status status;
  if (!walls && !reader.open(options.input, &status)) return fail("cannot open " + status.ToString());
  const std::string stem = inputStem(options.input);
  // No drawing replaces the input, whatever the name it has among the
  // drawings (a link, a second name): refused before any is written.
  for (const std::string& name : directoryEntries(options.outputDir)) {
    const std::string path = inOutputDir(options.outputDir, name);
    if (std::size_t unused; isDrawingName(name, stem, options.format) &&
                            outputDenotesInput(path, {options.input}, &unused)) {
      complain("cannot write " + path + ": it is the input file " + options.input);
      return kBadUsage;
    }
  }
  if (walls) return drawWalls(options, stem);
  for (int number = 1;; ++number) {
    ProblemRecord problem;
    if (!reader.next(&problem, &status)) {
      if (reader.endedEmpty()) {
        return failWithNothingToDraw(options.input, "no-problems", kEmptyFileText);
      }
      if (!status.ok()) return fail(status.ToString());
      if (number == 1) return failWithNothingToDraw(options.input, "no-problems", kNoProblemText);
      return 0;
    }
    const std::string path = drawingPath(options.outputDir, stem, number, options.format);
    const std::string title = problem.separatorCut ? separatorTitleOfCut(problem.separator)
                                                   : problem.separator;
    const Sheet sheet = buildSheet(problem.values, stem, number, drawingTitle(title), problem.line);
    if (!writeDrawing(sheet, options.format, path, &status)) {
      return fail("cannot write " + status.ToString());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Out of memory is a failure at run time, status 1.
  prepareCompanionProcess("pawedge-draw", kRunFailure);

  DrawOptions options;
  std::string error;
  if (!parseDrawOptions(argc, argv, &options, &error)) {
    complain(error + " (see pawedge-draw --help)");
    return kBadUsage;
  }
  if (options.help || options.version) {
    std::fputs(options.help ? kDrawUsage : kDrawVersionLine, stdout);
    return std::fflush(stdout) == 0 ? 0 : kRunFailure;
  }

  const int status = drawAll(options);
  // Cairo and its font library keep caches for the life of the process;
  // freeing them leaves a leak check at exit only the tool's own memory.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
