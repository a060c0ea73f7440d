// The warnings a drawing carries in plain view: things a reviewer would
// otherwise have to find in a column of figures. Which of them apply is
// decided by review/problem_warnings.h, by the same rule as pawedge-check's;
// the words are the drawing's own.
#ifndef PAWEDGE_DRAW_SHEET_WARNINGS_H_
#define PAWEDGE_DRAW_SHEET_WARNINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "draw/problem_analysis.h"

// One line per warning, in the order of the shared rule. Empty when all is
// well. line: the problem line as its file holds it, for the fields that
// read as something else (empty: values that come from no line).
std::vector<std::string> sheetWarnings(const ProblemAnalysis& a, std::string_view line = {});

#endif  // PAWEDGE_DRAW_SHEET_WARNINGS_H_
