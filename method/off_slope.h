// How far G lies off the slope line that the analysis assumes: a trial
// plane of case 2 meets the line through C rising at BETA, not the segment
// C-G, so with G off that line the search computes another section than
// the one drawn from C to G. Both companions flag it with this threshold.
#ifndef PAWEDGE_METHOD_OFF_SLOPE_H_
#define PAWEDGE_METHOD_OFF_SLOPE_H_

#include "method/problem.h"

// G farther than this from the slope line through C is flagged, in feet.
inline constexpr double kOffSlopeLimit = 0.01;

// The distance of G from the line through C rising at BETA, in feet (NaN
// when an input is NaN).
double offSlopeDistance(const ProblemInput& in);

// G lies off the slope line by more than the limit (false for a NaN
// distance).
inline bool isOffSlope(const ProblemInput& in) { return offSlopeDistance(in) > kOffSlopeLimit; }

#endif  // PAWEDGE_METHOD_OFF_SLOPE_H_
