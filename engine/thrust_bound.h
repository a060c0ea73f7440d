// Which pieces of the planes through the heel can hold the active thrust,
// told without searching them: an upper bound of P over a range of planes
// from the two trials at its ends.
//
// For a heel under intact soil (the back at or over the heel, the ground
// over it higher than the crack is deep) and planes rising at RHO in
// (0, 90), a flatter plane leaves the ground further out and its wedge
// holds the steeper one's: over planes from lo to hi the weight lies
// between the wedges' at hi and at lo, the loads (never negative) between
// those short of the exit at hi and those as far as the exit at lo, the
// plane's length between x(hi) / cos(lo) and x(lo) / cos(hi), and each
// direction's sine and cosine in its range. The balance of wedge_forces.h taken term by term
// at the worst corner of those ranges bounds N from above, and D from
// below, so P from above. Elsewhere (a back leaning into the soil, a heel
// under the crack, planes at or past 90 degrees) there is no bound.
//
// The search (thrust_maximum.h) keeps only the pieces whose bound reaches
// the largest P of the planes at their ends, less a margin far above the
// rounding of either, and searches those exactly as it would have: the
// maximum it finds is the very same.
#ifndef PAWEDGE_ENGINE_THRUST_BOUND_H_
#define PAWEDGE_ENGINE_THRUST_BOUND_H_

#include <vector>

#include "engine/trial_wedge.h"

// The least and the greatest of sin over [a, b] (radians, b - a < 2 pi),
// each widened by a hair for rounding: the ends' values, or -1 or 1 where
// a trough or a crest lies inside.
struct SineRange {
  double lo, hi;
};
SineRange sineOver(double a, double b);

// An upper bound of P over the planes rising at RHO in [loDeg, hiDeg], and
// the size of the terms it sums (divided by D), against which it is
// rounded; INFINITY where no bound applies.
struct ThrustBound {
  double P;
  double scale;
};
ThrustBound thrustUpperBound(const WedgeFrame& f, double loDeg, double hiDeg);

// endsDeg: the ends of the pieces, piece p from endsDeg[p] to
// endsDeg[p + 1]. One flag per piece: false where no plane of the piece
// can reach the largest P of the planes at the pieces' ends.
std::vector<bool> piecesThatMayHoldTheMaximum(const WedgeFrame& f,
                                              const std::vector<double>& endsDeg);

#endif  // PAWEDGE_ENGINE_THRUST_BOUND_H_
