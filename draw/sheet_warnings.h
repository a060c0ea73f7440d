// The warnings a drawing carries in plain view: things a reviewer would
// otherwise have to find in a column of figures.
#ifndef PAWEDGE_DRAW_SHEET_WARNINGS_H_
#define PAWEDGE_DRAW_SHEET_WARNINGS_H_

#include <string>
#include <vector>

#include "draw/problem_analysis.h"

// One line per warning, in a fixed order: G off the slope, no convergence,
// values that are not finite. Empty when all is well.
std::vector<std::string> sheetWarnings(const ProblemAnalysis& a);

#endif  // PAWEDGE_DRAW_SHEET_WARNINGS_H_
