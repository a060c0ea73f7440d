// pawedge-solve's output in one of its three forms, a wall at a time:
// begin, then a row per wall, then end, each appended to a string the
// caller hands on to its sink.
//   csv   a header record, a record per wall (tabular/csv_writer.h)
//   json  {"units": ..., "walls": [ an object per wall, one a line ]}
//   text  a line naming the units, a table of the walls with each warning
//         explained under its wall, a count
#ifndef PAWEDGE_SOLVE_REPORT_WRITER_H_
#define PAWEDGE_SOLVE_REPORT_WRITER_H_

#include <cstddef>
#include <string>
#include <vector>

#include "solve/wall_report.h"
#include "tabular/json_writer.h"

enum class SolveFormat { kText, kCsv, kJson };

// The widths the text table's file and title columns need, measured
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
  SolveFormat format_;
  std::string units_;
  std::vector<std::size_t> widths_;
  JsonRowsWriter json_;
  long long walls_ = 0, flagged_ = 0, empty_ = 0;  // empty_: files without walls
  std::vector<std::string> texts_, codes_;
};

// What the units mean, for the text's first line.
std::string unitsMeaning(const std::string& units);

#endif  // PAWEDGE_SOLVE_REPORT_WRITER_H_
