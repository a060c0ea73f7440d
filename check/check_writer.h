// pawedge-check's output in one of its forms, a problem at a time: begin,
// then a row per problem as it is checked, then end, each appended to a
// string the caller hands on to its output. Nothing is held back but the
// counts, so memory stays flat however many problems there are.
//   text  the tolerance, then for each problem a block of lines that fit a
//         terminal of kTextLineWidth columns: a header of its number, title,
//         file and line, pawedge's results and the maximum-thrust wedge's
//         with their units, the nine inputs, each warning explained; then a
//         count
//   wide  the tolerance, an aligned table of every column with each warning
//         explained under its row, a count
//   csv   RFC 4180: a header record, then a record per row
//   json  one array of objects, one a line
//   toml  each problem as a wall of pawedge-solve (check/toml_wall.h)
#ifndef PAWEDGE_CHECK_CHECK_WRITER_H_
#define PAWEDGE_CHECK_CHECK_WRITER_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/problem_check.h"
#include "tabular/json_writer.h"

enum class OutputFormat { kText, kWide, kCsv, kJson, kToml };

// The widths the wide table's file and title columns need, measured
// before the first row (shownText of the names, titles cut as the table
// cuts them).
struct TextWidths {
  std::size_t file = 4;
  std::size_t title = 5;
};

class CheckWriter {
 public:
  CheckWriter(OutputFormat format, double tolerancePct, TextWidths widths);

  void begin(std::string* out);
  void row(std::string* out, const CheckedProblem& p);
  void end(std::string* out);

 private:
  void appendBlock(std::string* out, const CheckedProblem& p) const;

  OutputFormat format_;
  double tolerancePct_;
  std::vector<std::size_t> widths_;  // text: in textOrder_
  std::vector<std::size_t> textOrder_;  // text: the columns, warnings last
  // Text: the column of each item of the block's result lines (npos for a
  // name no longer among the columns), and the columns those lines, the
  // header, the inputs and the warnings leave out.
  std::vector<std::size_t> itemColumns_;
  std::vector<std::size_t> otherColumns_;
  JsonRowsWriter json_;
  long long problems_ = 0, flagged_ = 0, empty_ = 0;
  std::vector<std::string> codes_;
};

// The column names that a text block's result lines place, each once.
std::vector<std::string_view> blockColumnNames();

#endif  // PAWEDGE_CHECK_CHECK_WRITER_H_
