// The conversion of a problem line, in either layout of its fields, into a
// ProblemInput. Pure: no channel, no condition.
#ifndef PAWEDGE_INPUT_PROBLEM_LINE_H_
#define PAWEDGE_INPUT_PROBLEM_LINE_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "method/problem.h"
#include "input/problem_fields.h"

// No field of either layout reaches past this column, commas or not: a
// reader needs to keep only this many characters of a problem line.
inline constexpr std::size_t kProblemLineColumns = 60;

// One field as cut out of a problem line.
struct FieldText {
  std::string_view text;      // what the conversion reads; views into the line
  bool endedByComma = false;  // a comma among its width's characters ended it
};
using ProblemLineFields = std::array<FieldText, kProblemFieldCount>;

// Cuts one problem line (without its line end) into its nine fields in the
// given layout, exactly as parseProblemLine reads them. The texts view
// into `line`, which must outlive them.
ProblemLineFields splitProblemLine(std::string_view line, LineLayout layout);

// Converts one problem line (without its line end) in the given layout.
// Each field takes up to its width; a comma among those characters ends the
// field early and is consumed, and the next field starts after it. A field
// at or past the end of the line is zero; characters after the last field
// are ignored. Returns false when a field cannot be converted; then
// *problem is unspecified and, if failedField is not null, *failedField is
// that field's number, 1 to 9.
bool parseProblemLine(std::string_view line, LineLayout layout,
                      ProblemInput* problem, int* failedField = nullptr);

#endif  // PAWEDGE_INPUT_PROBLEM_LINE_H_
