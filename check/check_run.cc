#include "check/check_run.h"

#include <algorithm>
#include <memory>

#include "check/check_writer.h"
#include "check/columns.h"
#include "input/problem_file_reader.h"
#include "platform/content_fingerprint.h"
#include "platform/file_identity.h"
#include "platform/output_sink.h"
#include "tabular/text_table.h"
#include "text/separator_title.h"
#include "status/status.h"

namespace {

struct Input {
  const std::string* path = nullptr;
  int problems = 0;
  bool endedAfterProblemLine = false;
  bool empty = false;  // not a byte in it
  // What the reading saw of every problem, to tell the second reading of
  // a file from the first.
  ContentFingerprint seen;
  // An input that cannot be read twice: its rows, checked in the first reading.
  bool held = false;
  std::vector<CheckedProblem> rows;
};

// The width the wide text table gives a title.
std::size_t titleWidth(const std::string& separator) {
  return textWidth(textCellOf(Field::Text(separatorTitle(separator), kTitleTextWidth)));
}

// Reads the file through, handing each problem to onProblem until it
// returns false. Returns false with *status when the file cannot be used;
// a file that ends right after a problem line can be, and so can an empty
// one. in->seen takes the separator and the fields of every problem read,
// all that a row is made of.
template <class OnProblem>
bool readProblems(Input* in, OnProblem&& onProblem, Status* status) {
  ProblemFileReader reader;
  if (!reader.open(*in->path, status)) return false;
  in->problems = 0;
  in->seen = ContentFingerprint();
  ProblemRecord record;
  while (reader.next(&record, status)) {
    in->seen.add(record.separator);
    in->seen.add("\n");
    in->seen.add(record.line);
    in->seen.add("\n");
    if (!onProblem(record, ++in->problems)) return true;
  }
  in->endedAfterProblemLine = reader.endedAfterProblemLine();
  in->empty = reader.endedEmpty();
  if (status->ok() || in->endedAfterProblemLine || in->empty) {
    *status = Status();
    return true;
  }
  return false;
}

}  // namespace

int runCheck(const CheckOptions& options, const Complaint& complain) {
  // The output never replaces an input, whatever its spelling: refused
  // before anything is read or written.
  if (std::size_t input; !options.output.empty() &&
                         outputDenotesInput(options.output, options.inputs, &input)) {
    complain(Status::FileError(FailureKind::kWrite, options.output, 0,
                               "it is the input file " + options.inputs[input]));
    return kUnusable;
  }

  std::vector<Input> inputs;
  for (const std::string& path : options.inputs) {
    Input input;
    input.path = &path;
    inputs.push_back(std::move(input));
  }

  // The number-th problem of `total`, of a file that ended as the first
  // reading found.
  const auto checked = [&](const Input& in, const ProblemRecord& record, int number, int total) {
    CheckedProblem p = checkProblem(record, *in.path, number, options.tolerancePct);
    if (number == total && in.endedAfterProblemLine) {
      p.warnings.push_back({WarningKind::kNoEndLine});
    }
    return p;
  };

  // First reading: every file checked whole, each fault told; the widths
  // measured.
  bool usable = true;
  TextWidths widths;
  for (Input& in : inputs) {
    FileIdentity id;
    in.held = !identifyPath(*in.path, &id) || !id.regularFile;
    std::size_t titles = 0;
    std::vector<ProblemRecord> records;
    Status failure;
    const auto first = [&](const ProblemRecord& record, int) {
      titles = std::max(titles, titleWidth(record.separator));
      if (in.held) records.push_back(record);
      return true;
    };
    if (!readProblems(&in, first, &failure)) {
      complain(failure);
      usable = false;
      continue;
    }
    widths.file = std::max(widths.file, textWidth({shownText(*in.path), false}));
    widths.title = std::max(widths.title, titles);
    for (std::size_t k = 0; k < records.size(); ++k) {
      in.rows.push_back(checked(in, records[k], static_cast<int>(k) + 1, in.problems));
    }
  }
  // A run that cannot use an input writes nothing at all: no rows of the
  // others, no header, no count, no output file.
  if (!usable) return kUnusable;

  PiecedOutput output;
  if (Status opened; !output.open(options.output, &opened)) {
    complain(opened);
    return kUnusable;
  }
  int status = kNoWarnings;
  CheckWriter writer(options.format, options.tolerancePct, widths);
  std::string& out = *output.buffer();
  writer.begin(&out);
  const auto write = [&](const CheckedProblem& p) {
    if (!p.warnings.empty()) status = std::max(status, kSomeWarnings);
    writer.row(&out, p);
    output.flushIfFull();
  };

  // Second reading: each problem checked and written as it comes, as long
  // as the file reads as it did the first time.
  for (Input& in : inputs) {
    if (!output.ok()) break;
    if (in.held) {
      for (const CheckedProblem& p : in.rows) write(p);
    } else {
      const Input first = in;
      const auto second = [&](const ProblemRecord& record, int number) {
        if (number > first.problems) return false;  // it grew: told below
        write(checked(in, record, number, first.problems));
        return true;
      };
      Status failure;
      if (!readProblems(&in, second, &failure) || in.problems != first.problems ||
          in.endedAfterProblemLine != first.endedAfterProblemLine || in.seen != first.seen) {
        complain(Status::Failure(*in.path, "the file changed while it was read; the run stops, and " +
                                               output.abandon()));
        return kUnusable;
      }
    }
    if (in.problems == 0) write(fileWithoutProblems(*in.path, in.empty));
  }
  writer.end(&out);
  if (!output.finish()) {
    complain(output.failure());
    return kUnusable;
  }
  return status;
}
