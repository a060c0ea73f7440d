// The warnings a drawing carries in plain view: things a reviewer would
// otherwise have to find in a column of figures.
#ifndef PAWEDGE_DRAW_SHEET_WARNINGS_H_
#define PAWEDGE_DRAW_SHEET_WARNINGS_H_

#include <string>
#include <vector>

#include "draw/problem_analysis.h"

// G farther than this from the slope line through C is flagged, in feet.
inline constexpr double kOffSlopeLimit = 0.01;

// The distance of G from the line through C rising at BETA, in feet (NaN
// when an input is NaN).
double offSlopeDistance(const ProblemInput& in);

// One line per warning, in a fixed order: G off the slope, no convergence,
// values that are not finite. Empty when all is well.
std::vector<std::string> sheetWarnings(const ProblemAnalysis& a);

#endif  // PAWEDGE_DRAW_SHEET_WARNINGS_H_
