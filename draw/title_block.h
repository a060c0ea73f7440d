// The text of the title block: the nine inputs and the reported values,
// each with its unit, as the drawing shows them.
#ifndef PAWEDGE_DRAW_TITLE_BLOCK_H_
#define PAWEDGE_DRAW_TITLE_BLOCK_H_

#include <string>
#include <vector>

#include "draw/problem_analysis.h"

struct TitleRow {
  std::string label, value, unit;
};

// A value with a fixed number of decimals, or to 6 significant digits from
// a billion up; NaN and the infinities by name.
std::string formatValue(double v, int decimals);

// XA, YA, YC, XG, YG, GAMMA, PHI, BETA, WSC in input-line order.
std::vector<TitleRow> inputRows(const ProblemInput& in);

// The result block's values and the case of the converged trial; empty when
// the search did not converge.
std::vector<TitleRow> resultRows(const ProblemAnalysis& a);

#endif  // PAWEDGE_DRAW_TITLE_BLOCK_H_
