#include "solve/solve_run.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/file_identity.h"
#include "solve/report_writer.h"
#include "wallfile/wall_file.h"
#include "solve/wall_report.h"
#include "tabular/text_table.h"

namespace {

struct Input {
  WallFile file;
  std::string units;
  int walls = 0;  // found by the first reading
};

}  // namespace

int runSolve(const SolveOptions& options, const Complaint& complain) {
  // The output never replaces an input, whatever its spelling: refused
  // before anything is read or written.
  if (std::size_t input; !options.output.empty() &&
                         outputDenotesInput(options.output, options.inputs, &input)) {
    complain(Status::FileError(FailureKind::kWrite, options.output, 0,
                               "it is the input file " + options.inputs[input]));
    return kUnusable;
  }

  std::vector<Input> inputs;
  for (const std::string& path : options.inputs) inputs.push_back({WallFile(path), "", 0});

  // First reading: every file checked whole, each fault told; the widths
  // measured.
  bool usable = true;
  TextWidths widths;
  std::string units;       // of the inputs with walls, which must agree
  std::string firstUnits;  // of the first input, when none has walls
  for (Input& in : inputs) {
    Status failure;
    std::size_t titleWidth = 0;
    const auto measure = [&](const WallInput& wall, Status*) {
      ++in.walls;
      titleWidth = std::max(titleWidth, textWidth({shownText(wall.title), false}));
      return true;
    };
    if (!in.file.read(&in.units, measure, &failure)) {
      complain(failure);
      usable = false;
      continue;
    }
    // A file without walls measures nothing: its units, named or by
    // default, stand against no one's.
    if (in.walls > 0 && units.empty()) units = in.units;
    if (in.walls > 0 && in.units != units) {
      complain(Status::Failure(in.file.path(), "units " + in.units + " differ from the " + units +
                                                   " of the inputs before it"));
      usable = false;
      continue;
    }
    if (firstUnits.empty()) firstUnits = in.units;
    widths.file = std::max(widths.file, textWidth({shownText(in.file.path()), false}));
    widths.title = std::max(widths.title, titleWidth);
  }
  // A run that cannot use an input writes nothing at all: no table of the
  // others, no header, no count, no output file.
  if (!usable) return kUnusable;
  if (units.empty()) units = firstUnits.empty() ? "ft-kip" : firstUnits;

  PiecedOutput output;
  if (Status opened; !output.open(options.output, &opened)) {
    complain(opened);
    return kUnusable;
  }
  int status = kNoWarnings;
  ReportWriter writer(options.format, units, widths);
  std::string& out = *output.buffer();
  writer.begin(&out);

  // Second reading: each wall solved and written as it comes.
  for (Input& in : inputs) {
    int number = 0;
    const auto solve = [&](const WallInput& wall, Status* stop) {
      const WallReport r = reportWall(in.file.path(), ++number, wall);
      if (!r.warnings.empty()) status = std::max(status, kSomeWarnings);
      writer.row(&out, r);
      if (!output.flushIfFull()) {
        *stop = output.failure();
        return false;
      }
      return true;
    };
    std::string units2;
    Status failure;
    if (!in.file.read(&units2, solve, &failure)) {
      // The output failed, or the file changed since its first reading:
      // the run stops, and an output file is not put in place.
      complain(output.ok() ? failure.followedBy("; the run stops, and " + output.abandon())
                           : failure);
      return kUnusable;
    }
    if (in.walls == 0) {
      writer.row(&out, fileWithoutWalls(in.file.path(), in.file.empty()));
      status = std::max(status, kSomeWarnings);
    }
  }
  writer.end(&out);
  if (!output.finish()) {
    complain(output.failure());
    return kUnusable;
  }
  return status;
}
