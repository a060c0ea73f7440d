// The columns of pawedge-check's output, in order: every format writes
// these names and these values, and nothing else lists them.
#ifndef PAWEDGE_CHECK_COLUMNS_H_
#define PAWEDGE_CHECK_COLUMNS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check/problem_check.h"
#include "tabular/field.h"
#include "tabular/text_table.h"

struct Cell {
  enum class Kind {
    kBytes,     // text: a file name or title, as bytes
    kInteger,
    kBoolean,
    kNumber,
    kAbsent,    // a result of a search that did not converge
    kWarnings,  // the problem's warning codes
  };
  Kind kind;
  std::string_view bytes{};
  long long integer = 0;
  bool boolean = false;
  double number = 0.0;
};

struct Column {
  const char* name;
  // One of the two: a value of the row, or an input value.
  Cell (*cell)(const CheckedProblem&) = nullptr;
  double ProblemInput::*input = nullptr;
  // Filled in the row of a file that holds no problem, too; every other
  // cell of that row is absent.
  bool fileLevel = false;
  // The wide text table cuts the cell to this many columns (kTitleTextWidth);
  // 0: never cut.
  std::size_t textWidth = 0;
};

// file, problem, title, the nine inputs (from kProblemFields), converged,
// trials, the results, warnings, then max_ybar, max_MOT and
// mot_deviation_pct. Built on first use; lives for the process.
const std::vector<Column>& outputColumns();

// The cell of column c in the row of p; valid while p lives.
Cell cellOf(const Column& c, const CheckedProblem& p);

// The names of the columns, in order.
const std::vector<std::string_view>& columnNames();

// The row of p as the shared writers take it; *codes receives p's warning
// codes, to which the warnings field refers. Valid while p and *codes live.
std::vector<Field> rowFields(const CheckedProblem& p, std::vector<std::string>* codes);

#endif  // PAWEDGE_CHECK_COLUMNS_H_
