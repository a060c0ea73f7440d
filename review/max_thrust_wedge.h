// The maximum-thrust wedge of a problem's section: of all planes through
// the heel, the one whose wedge pushes hardest on the wall, and where that
// thrust acts. It is the classical answer the trial-wedge search should
// come close to, and the yardstick by which its result is judged.
//
// There is one engine for it, the general trial wedge (engine/
// wall_solution.h); this maps a problem onto it. The section is the wall of
// height YC with the ground from its top C straight to G = (XG, YG) and
// level beyond, WSC a strip from XG outward, no seismic coefficients, and
// the thrust inclined at DELTA (the problem's ANGPA) above the horizontal.
// XA and YA take no part.
#ifndef PAWEDGE_REVIEW_MAX_THRUST_WEDGE_H_
#define PAWEDGE_REVIEW_MAX_THRUST_WEDGE_H_

#include <cmath>

#include "engine/general_section.h"
#include "method/problem.h"
#include "status/status.h"

// The section of the problem with the thrust at deltaDeg, as the engine
// (and pawedge-solve's reader) takes it. A failed Status when it is not such
// a section: what() names the problem's value ("YC", "G", "WSC", "the
// thrust's angle (ANGPA)") and message() says why, in a section's own words
// (engine/section_check.h); or a value that is not finite, or G at or
// behind the back (XG <= 0) anywhere but at the top of the wall.
Status pawedgeSection(const ProblemInput& in, double deltaDeg, GeneralSection* s);

struct MaxThrust {
  // No plane gives a largest thrust: it grows without bound (DELTA below
  // -PHI). PAH is then +infinity and the rest NaN.
  bool unbounded = false;
  double PAH = NAN;       // the largest PAH over the planes through the heel
  double planeDeg = NAN;  // the plane where it occurs, above the horizontal
  double ybar = NAN;      // the height of its line of action above the heel
  double MOT = NAN;       // PAH * ybar
};

// Every value NaN when pawedgeSection refuses the section.
MaxThrust maxThrustWedge(const ProblemInput& in, double deltaDeg);

#endif  // PAWEDGE_REVIEW_MAX_THRUST_WEDGE_H_
