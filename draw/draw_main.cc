// pawedge-draw: a drawing of each problem of an input file, with the
// critical trial wedge that pawedge reports for it.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <new>
#include <string>

#include "draw/draw_options.h"
#include "draw/drawing_file.h"
#include "draw/drawing_name.h"
#include "draw/drawing_title.h"
#include "draw/sheet.h"
#include "input/problem_file_reader.h"
#include "status/status.h"
#include "platform/atomic_output.h"
#include "platform/file_identity.h"
#include "platform/file_system.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"
#include "text/escape_control_bytes.h"

namespace {

constexpr int kRunFailure = 1;
constexpr int kBadUsage = 2;  // also an output that would replace the input

// One line on standard error; names in it may hold any byte.
void complain(const std::string& message) {
  std::fprintf(stderr, "pawedge-draw: %s\n", escapeControlBytes(message).c_str());
}

int fail(const std::string& message) {
  complain(message);
  return kRunFailure;
}

// Memory ran out: one line and the run-time failure status, with no
// drawing left half written. Allocates nothing.
[[noreturn]] void outOfMemory() {
  removeUncommittedOutputs();
  static const char kMessage[] = "pawedge-draw: out of memory\n";
  writeAll(kStandardError, kMessage, sizeof kMessage - 1);
  endProcess(kRunFailure);
}

// Draws every problem of the input in turn; stops at the first failure,
// keeping the drawings already written.
int drawAll(const DrawOptions& options) {
  std::string error;
  ProblemFileReader reader;
  Status status;
  if (!reader.open(options.input, &status)) return fail("cannot open " + status.ToString());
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
  for (int number = 1;; ++number) {
    ProblemRecord problem;
    if (!reader.next(&problem, &status)) {
      if (!status.ok()) return fail(status.ToString());
      if (number == 1) return fail(options.input + ": " + kNoProblemText);
      return 0;
    }
    const std::string path = drawingPath(options.outputDir, stem, number, options.format);
    const Sheet sheet =
        buildSheet(problem.values, stem, number, drawingTitle(problem.separator), problem.line);
    if (!writeDrawing(sheet, options.format, path, &error)) {
      return fail("cannot write " + path + ": " + error);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail (EFBIG) instead of killing the tool.
  ignoreFileSizeSignal();
  removeUncommittedOutputsOnSignals();
  std::set_new_handler(outOfMemory);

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
