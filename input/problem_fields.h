// The nine fields of a problem line: what each is called, its unit, the
// member of ProblemInput it fills, and its width and implied decimals in the
// two layouts. Everything that lists the fields goes through this table.
#ifndef PAWEDGE_INPUT_PROBLEM_FIELDS_H_
#define PAWEDGE_INPUT_PROBLEM_FIELDS_H_

#include "method/problem.h"

// One numeric field of a layout: its width in characters and the number of
// implied decimals applied to a value written without a decimal point.
struct FieldSpec {
  int width;
  int impliedDecimals;
};

struct ProblemField {
  const char* name;  // as the prompt, the echo and the drawing label it
  const char* unit;  // as the drawing shows it
  double ProblemInput::*member;
  FieldSpec screen;  // typed at the console
  FieldSpec file;    // on a line of an input file
};

inline constexpr int kProblemFieldCount = 9;

// In input-line order, filling columns 1-60. A problem typed at the console
// takes coordinates in whole feet; the same digits on a line of an input
// file are thousandths of a foot.
inline constexpr ProblemField kProblemFields[kProblemFieldCount] = {
    {"XA", "ft", &ProblemInput::XA, {7, 0}, {7, 3}},
    {"YA", "ft", &ProblemInput::YA, {7, 0}, {7, 3}},
    {"YC", "ft", &ProblemInput::YC, {7, 0}, {7, 3}},
    {"XG", "ft", &ProblemInput::XG, {7, 0}, {7, 3}},
    {"YG", "ft", &ProblemInput::YG, {7, 0}, {7, 3}},
    {"GAMMA", "kcf", &ProblemInput::GAMMA, {5, 3}, {5, 3}},
    {"PHI", "deg", &ProblemInput::PHI, {7, 4}, {7, 4}},
    {"BETA", "deg", &ProblemInput::BETA, {7, 4}, {7, 4}},
    {"WSC", "ksf", &ProblemInput::WSC, {6, 3}, {6, 3}},
};

// A layout picks one FieldSpec of every field: kProblemFields[i].*layout.
using LineLayout = FieldSpec ProblemField::*;
inline constexpr LineLayout ScreenLayout = &ProblemField::screen;
inline constexpr LineLayout FileLayout = &ProblemField::file;

#endif  // PAWEDGE_INPUT_PROBLEM_FIELDS_H_
