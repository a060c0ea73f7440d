#include "method/off_slope.h"

#include <cmath>

#include "method/wedge.h"

double offSlopeDistance(const ProblemInput& in) {
  const double beta = in.BETA / DPR;
  // The slope line through C has the direction (cos BETA, sin BETA); the
  // cross product with C->G is the perpendicular distance.
  return std::fabs(in.XG * std::sin(beta) - (in.YG - in.YC) * std::cos(beta));
}
