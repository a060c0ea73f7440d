// pawedge-solve's output in one of its three forms, a wall at a time:
// begin, then a row per wall, then end, each appended to a string the
// caller hands on to its sink.
//   csv   a header record, a record per wall (tabular/csv_writer.h)
//   json  {"units": ..., "walls": [ an object per wall, one a line ]}
//   text  a line naming the units, then for each wall a block of lines that
//         fit a terminal of kTextLineWidth columns: a header of its number,
//         title, file and line, its key results with their units, the
//         inputs that decide them, each warning explained; then a count
//   wide  a line naming the units, a table of every column with each
//         warning explained under its wall, a count
#ifndef PAWEDGE_SOLVE_REPORT_WRITER_H_
#define PAWEDGE_SOLVE_REPORT_WRITER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "solve/wall_report.h"
#include "tabular/json_writer.h"

enum class SolveFormat { kText, kWide, kCsv, kJson };

// The widths the wide table's file and title columns need, measured
// before the first row (textWidth of the shownText of the names and
// titles; a title column is never wider than kTitleTextWidth).
struct TextWidths {
  std::size_t file = 4;
  std::size_t title = 5;
};

class ReportWriter {
 public:
  ReportWriter(SolveFormat format, std::string units, TextWidths widths);

  void begin(std::string* out);
  void row(std::string* out, const WallReport& r);
  void end(std::string* out);

 private:
  void appendBlock(std::string* out, const WallReport& r, const std::vector<Field>& fields) const;

  SolveFormat format_;
  std::string units_;
  std::vector<std::size_t> widths_;
  // Text: the column of each item of the block's result lines (npos for a
  // name no longer in the row), and the columns those lines leave out.
  std::vector<std::size_t> itemColumns_;
  std::vector<std::size_t> otherColumns_;
  JsonRowsWriter json_;
  long long walls_ = 0, flagged_ = 0, empty_ = 0;  // empty_: files without walls
  std::vector<std::string> texts_, codes_;
};

// What the units mean, for the text's first line.
std::string unitsMeaning(const std::string& units);

// The column names that a text block places, each once; every other
// column of the row but file, wall, title, warnings and line, which the
// header and the warnings show, follows them without a unit.
std::vector<std::string_view> blockColumnNames();

#endif  // PAWEDGE_SOLVE_REPORT_WRITER_H_
