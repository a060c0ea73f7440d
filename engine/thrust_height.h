// Where the active thrust acts on the back. PAH(s) is the largest
// horizontal thrust on the top s of the back: the same section with its
// heel moved up the back to depth s below T, its soil part never below 0
// (the soil does not pull on the back: a top whose wedges need no support,
// as cohesion may make them, carries its water alone). The pressure is
// p(s) = dPAH/ds, and its moment about the heel is, by parts,
//   M = integral from 0 to H of PAH(s) ds,
// so the resultant acts at YBAR = M / PAH(H) above the heel.
//
// M is integrated by adaptive Gauss-Kronrod (7-15) quadrature over s to
// 1e-9 of PAH(H) H. PAH(s) has kinks where the heel passes the water table
// or the crack's depth, which split the range from the start, and where the
// critical plane moves from one piece or kink to another: wherever two
// neighbouring nodes of an interval have different critical planes, the
// switch is bracketed (where the lines through the samples on either side
// meet, else by halving) until a kink there could cost next to nothing,
// and the interval split there, however well the two rules agree (a kink
// between nodes can fool their difference). Each top is searched without
// the pieces of planes that cannot hold its maximum (prunedMaximumThrust).
// An interval taken as it is (too narrow to split, or past the budget of
// samples) adds its estimate to `error`, so the caller can tell when the
// stated accuracy was not reached.
#ifndef PAWEDGE_ENGINE_THRUST_HEIGHT_H_
#define PAWEDGE_ENGINE_THRUST_HEIGHT_H_

#include <vector>

#include "engine/general_section.h"

struct ThrustSample {
  double depth;  // s
  double PAH;    // PAH(s), NaN where unbounded
};

struct ThrustHeight {
  double moment = 0.0;  // M; NaN when some PAH(s) is not finite
  double ybar = 0.0;    // M / PAH(H)
  // The sum of |Kronrod - Gauss| over the intervals taken: an estimate of
  // M's error (YBAR's is error / |PAH(H)|).
  double error = 0.0;
};

// The accuracy YBAR is integrated to, as a fraction of the height.
inline constexpr double kYbarTolerance = 1e-9;

// The horizontal thrust of a wall (P's horizontal part plus the water on
// the back) for the top `depth` of the back, and whether it is bounded.
// zc: the section's crack depth.
double horizontalThrustOfTop(const GeneralSection& s, double zc, double depth);

// How far the integration goes: pawedge's by default; a test asks for
// more to have a reference.
struct YbarLimits {
  double tolerance = kYbarTolerance;  // of PAH(H) H
  int sampleBudget = 1500;            // past it every interval is taken as it is
  // A switch of the critical plane is located until a kink of PAH's slope
  // there could be off by no more than this share of its interval's
  // tolerance (0: to the narrowest bracket).
  double switchShare = 1e-10;
  double narrowest = 1e-5;  // intervals narrower than this (in u) are taken as they are
};

// PAHwall: PAH(H). samples, when not null, receives every PAH(s)
// evaluated, ordered by depth.
ThrustHeight thrustHeight(const GeneralSection& s, double zc, double PAHwall,
                          std::vector<ThrustSample>* samples, const YbarLimits& limits = {});

// The integral of PAH(s) over [from, to] (0 <= from < to <= s.height),
// split where the heel passes the water table or the crack's depth, to
// kYbarTolerance of |scale| per unit depth; *error receives the estimate.
// samples as for thrustHeight, unordered.
double thrustIntegral(const GeneralSection& s, double zc, double from, double to, double scale,
                      std::vector<ThrustSample>* samples, double* error);

#endif  // PAWEDGE_ENGINE_THRUST_HEIGHT_H_
