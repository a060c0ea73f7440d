// The fixed-column layouts of a problem line and their conversion into a
// ProblemInput. Pure: no channel, no condition.
#ifndef PAWEDGE_INPUT_PROBLEM_LINE_H_
#define PAWEDGE_INPUT_PROBLEM_LINE_H_

#include <cstddef>
#include <string_view>

#include "analysis/problem.h"

// One numeric field: its width in characters and the number of implied
// decimals applied to a value written without a decimal point.
struct FieldSpec {
  int width;
  int impliedDecimals;
};

// The nine fields XA, YA, YC, XG, YG, GAMMA, PHI, BETA, WSC in columns 1-60.
// A problem typed at the console takes coordinates in whole feet; the same
// digits on a line of an input file are thousandths of a foot.
extern const FieldSpec ScreenLayout[9];
extern const FieldSpec FileLayout[9];

// No field of either layout reaches past this column, commas or not: a
// reader needs to keep only this many characters of a problem line.
inline constexpr std::size_t kProblemLineColumns = 60;

// Converts one problem line (without its line end) in the given layout.
// Each field takes up to its width; a comma among those characters ends the
// field early and is consumed, and the next field starts after it. A field
// at or past the end of the line is zero; characters after the last field
// are ignored. Returns false when a field cannot be converted; then
// *problem is unspecified and, if failedField is not null, *failedField is
// that field's number, 1 to 9.
bool parseProblemLine(std::string_view line, const FieldSpec (&layout)[9],
                      ProblemInput* problem, int* failedField = nullptr);

#endif  // PAWEDGE_INPUT_PROBLEM_LINE_H_
