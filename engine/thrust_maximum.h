// The active thrust of a general section: the largest thrust P over the
// planes through the heel rising at RHO in (0, 90 + OMEGA) with
// cos(RHO - PHI - OMEGA - DELTA) > 0.
//
// P(RHO) has kinks, and jumps, where the plane passes a ground point or
// the ground under a load's position (a strip's end, a line load). Each such plane is
// evaluated exactly (through that very point), and each smooth piece
// between them is searched on its own: a grid of trials carrying dP/dRHO,
// then every bracket where the slope turns from rising to falling refined
// to 1e-12 relative in RHO. No piece is assumed to have a single maximum.
//
// A line load makes P jump where the plane passes below it: the plane
// through the load's point is computed from both sides, with the load on
// the wedge (the limit of flatter planes) and with it just off (the limit
// of steeper planes), and the thrust is the larger of everything found.
//
// Where the plane runs flat to the level ground beyond the last point and
// P grows with the wedge's length (kh cos PHI > (1 - kv) sin PHI for dry
// cohesionless soil), or where cos(RHO - PHI - OMEGA - DELTA) reaches 0
// with a positive right-hand side, there is no finite thrust. Where the
// growth is exactly 0 (PHI = 0 without cohesion, or kh = (1 - kv) tan PHI)
// P tends to a finite limit and the thrust is bounded.
//
// Where no plane cuts a wedge (a crack reaching below the heel under every
// plane), no soil pushes on the back: P is 0 and noWedge is set.
#ifndef PAWEDGE_ENGINE_THRUST_MAXIMUM_H_
#define PAWEDGE_ENGINE_THRUST_MAXIMUM_H_

#include <cmath>
#include <vector>

#include "engine/trial_wedge.h"

// Where the critical plane sits.
enum class PlaneSite {
  kInterior,  // inside a smooth piece
  kGround,    // through ground point `index` (1-based; 0 is T, the top of the back)
  kLoad,      // below a position (an end, the point) of load `index` (1-based) of `kind`
};

struct PlaneAt {
  PlaneSite site = PlaneSite::kInterior;
  int index = 0;
  LoadKindId kind = kStripLoad;  // kLoad
  // kLoad of a point load: the maximum is the limit of steeper planes, the
  // load at the plane's end just off the wedge.
  bool outside = false;
  bool operator==(const PlaneAt&) const = default;
};

struct ThrustTrial {
  double rhoDeg;
  double P;
};

// What a search tried, for a drawing of P(RHO).
struct ThrustSearchTrace {
  std::vector<ThrustTrial> trials;  // every trial, in the order evaluated
  std::vector<double> kinksDeg;     // the planes evaluated exactly, ascending
};

struct ThrustMaximum {
  bool unbounded = false;  // no finite thrust; the rest is NaN
  bool noWedge = false;    // no plane cuts a wedge: P is 0, the plane NaN
  double P = NAN;
  double rhoDeg = NAN;
  PlaneAt at;
  ExitPlace exit;                 // where the critical plane leaves the ground
  TrialForces<double> forces{};  // the terms of the critical trial
};

// trace may be null.
ThrustMaximum maximumThrust(const WedgeFrame& f, ThrustSearchTrace* trace);

// The same maximum without searching the pieces that provably cannot hold
// it (engine/thrust_bound.h): every piece that can is searched as above,
// so the result is the very same, unless the hidden maxima's budget of
// trials runs out, which the skipped pieces no longer share.
ThrustMaximum prunedMaximumThrust(const WedgeFrame& f);

// The growth of the right-hand side of the equilibrium per unit length of
// the wedge as the plane flattens toward 0 (the level ground beyond the
// last point lowered by the crack must lie above the heel, else
// -infinity), and the sum of the sizes of its terms: positive beyond
// rounding of that scale means the thrust grows without bound.
struct FlatPlaneGrowth {
  double perLength;
  double scale;
};
FlatPlaneGrowth flatPlaneGrowth(const WedgeFrame& f);

#endif  // PAWEDGE_ENGINE_THRUST_MAXIMUM_H_
