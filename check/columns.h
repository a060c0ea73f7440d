// The columns of pawedge-check's output, in order: every format writes
// these names and these values, and nothing else lists them.
#ifndef PAWEDGE_CHECK_COLUMNS_H_
#define PAWEDGE_CHECK_COLUMNS_H_

#include <string_view>
#include <vector>

#include "check/problem_check.h"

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
};

// file, problem, title, the nine inputs (from kProblemFields), converged,
// trials, the results and warnings. Built on first use; lives for the process.
const std::vector<Column>& outputColumns();

// The cell of column c in the row of p; valid while p lives.
Cell cellOf(const Column& c, const CheckedProblem& p);

#endif  // PAWEDGE_CHECK_COLUMNS_H_
