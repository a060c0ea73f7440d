// Which trials the trial plot's axes are scaled to. A search that runs
// away (PHI 0 drives THETA towards 0 and WACGB towards 1e306) must not
// squash every other trial onto one line: values that are not finite or
// are far beyond what the problem can give stay off the scale and are
// marked at the plot's edge instead.
#ifndef PAWEDGE_DRAW_PLOT_SCALE_H_
#define PAWEDGE_DRAW_PLOT_SCALE_H_

#include "analysis/problem.h"
#include "draw/page_mapping.h"

// THETA beyond a full turn either way says nothing an angle could.
inline constexpr double kThetaScaleLimit = 360.0;

// The largest weight, in k/ft, that the weight axis is scaled to: a
// hundred times what all the soil of the drawn section weighs, with the
// surcharge on all of its width. INFINITY when that is not a finite
// number (only finiteness is asked then).
double weightScaleLimit(const ProblemInput& in, const Extent& section);

// Where a trial's value stands against the scaled axes.
enum class OffScale {
  kNo,     // on the scale
  kAbove,  // beyond the top of the weight axis (or +infinity)
  kBelow,  // beyond its bottom (or -infinity)
  kLeft,   // THETA beyond the left end
  kRight,  // THETA beyond the right end
};

#endif  // PAWEDGE_DRAW_PLOT_SCALE_H_
