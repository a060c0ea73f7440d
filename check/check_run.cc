#include "check/check_run.h"

#include <algorithm>
#include <memory>

#include "check/check_writer.h"
#include "check/columns.h"
#include "input/problem_file_reader.h"
#include "platform/file_identity.h"
#include "platform/output_sink.h"
#include "tabular/text_table.h"
#include "text/separator_title.h"
#include "status/status.h"

namespace {

struct Input {
  const std::string* path = nullptr;
  bool usable = false;
  int problems = 0;
  bool endedAfterProblemLine = false;
  // An input that cannot be read twice: its rows, checked in the first reading.
  bool held = false;
  std::vector<CheckedProblem> rows;
};

// The width the text table gives a title.
std::size_t titleWidth(const std::string& separator) {
  return textWidth(textCellOf(Field::Text(separatorTitle(separator), kTitleTextWidth)));
}

// Reads the file through, handing each problem to onProblem. Returns false
// with *error when it cannot be used; a file that ends right after a
// problem line can be.
template <class OnProblem>
bool readProblems(Input* in, OnProblem&& onProblem, std::string* error) {
  ProblemFileReader reader;
  Status status;
  if (!reader.open(*in->path, &status)) {
    *error = "cannot open " + status.ToString();
    return false;
  }
  in->problems = 0;
  ProblemRecord record;
  while (reader.next(&record, &status)) onProblem(record, ++in->problems);
  if (status.ok()) {  // the file ended where a problem line was due
    in->endedAfterProblemLine = false;
    return true;
  }
  in->endedAfterProblemLine = reader.endedAfterProblemLine();
  if (!in->endedAfterProblemLine) *error = status.ToString();
  return in->endedAfterProblemLine;
}

}  // namespace

int runCheck(const CheckOptions& options, const Complaint& complain) {
  int status = kNoWarnings;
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

  // First reading: every file checked whole; the widths measured.
  TextWidths widths;
  for (Input& in : inputs) {
    FileIdentity id;
    in.held = !identifyPath(*in.path, &id) || !id.regularFile;
    std::size_t titles = 0;
    std::vector<ProblemRecord> records;
    std::string error;
    const auto first = [&](const ProblemRecord& record, int) {
      titles = std::max(titles, titleWidth(record.separator));
      if (in.held) records.push_back(record);
    };
    if (!readProblems(&in, first, &error)) {
      complain(error);
      status = kUnusable;
      continue;
    }
    in.usable = true;
    widths.file = std::max(widths.file, textWidth({shownText(*in.path), false}));
    widths.title = std::max(widths.title, titles);
    for (std::size_t k = 0; k < records.size(); ++k) {
      in.rows.push_back(checked(in, records[k], static_cast<int>(k) + 1, in.problems));
    }
  }

  PiecedOutput output;
  if (Status opened; !output.open(options.output, &opened)) {
    complain(opened.ToString());
    return kUnusable;
  }
  std::string error;
  CheckWriter writer(options.format, options.tolerancePct, widths);
  std::string& out = *output.buffer();
  writer.begin(&out);
  const auto write = [&](const CheckedProblem& p) {
    if (!p.warnings.empty()) status = std::max(status, kSomeWarnings);
    writer.row(&out, p);
    output.flushIfFull();
  };

  // Second reading: each problem checked and written as it comes.
  for (Input& in : inputs) {
    if (!in.usable || !output.ok()) continue;
    if (in.held) {
      for (const CheckedProblem& p : in.rows) write(p);
    } else {
      const int problems = in.problems;
      const bool endedAfterProblemLine = in.endedAfterProblemLine;
      const auto second = [&](const ProblemRecord& record, int number) {
        if (number <= problems) write(checked(in, record, number, problems));
      };
      if (!readProblems(&in, second, &error) || in.problems != problems ||
          in.endedAfterProblemLine != endedAfterProblemLine) {
        complain(*in.path + ": the file changed while it was read; the rows before the change "
                            "are written");
        status = kUnusable;
        continue;
      }
    }
    if (in.problems == 0) write(fileWithoutProblems(*in.path));
  }
  writer.end(&out);
  if (!output.finish()) {
    complain(output.failure().ToString());
    return kUnusable;
  }
  return status;
}
