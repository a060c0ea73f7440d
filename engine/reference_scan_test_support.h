// The active thrust of a general section by brute force over the
// reference trial (reference_trial_test_support.h), for the tests to hold
// the engine's search to: the planes 0 < RHO < 90 + OMEGA with
// cos(RHO - PHI - OMEGA - DELTA) > 0 cut into pieces at every kink (a
// lowered ground point, the ground under a line load or a strip's end, and
// the plane where adhesion starts to act), each piece on a fine grid, both
// ends of every piece taken as the one-sided limits there (the flattest
// plane's too, where its wedge is finite, and N' / D' at a pole where the
// right-hand side vanishes with the denominator), and every grid maximum
// refined by golden section and then by the root of the slope.
#ifndef PAWEDGE_ENGINE_REFERENCE_SCAN_TEST_SUPPORT_H_
#define PAWEDGE_ENGINE_REFERENCE_SCAN_TEST_SUPPORT_H_

#include <cmath>
#include <vector>

#include "engine/general_section.h"

namespace reference {

struct Candidate {
  double rhoDeg, P;
};

struct Scan {
  bool unbounded = false;
  bool noWedge = false;  // no plane has a wedge: no soil thrust, P = 0
  double P = NAN;        // the supremum
  double rhoDeg = NAN;   // the plane that gives it
  // Every refined maximum and every end of a piece: where two distinct
  // planes give nearly the same P, the best plane is not well defined.
  std::vector<Candidate> candidates;
};

// gridIntervals: over the whole range of planes; each piece gets its
// share, and at least 8.
Scan scanThrust(const GeneralSection& s, int gridIntervals = 400);

}  // namespace reference

#endif  // PAWEDGE_ENGINE_REFERENCE_SCAN_TEST_SUPPORT_H_
