// Everything pawedge-solve reports for one wall, from the section alone.
#ifndef PAWEDGE_ENGINE_WALL_SOLUTION_H_
#define PAWEDGE_ENGINE_WALL_SOLUTION_H_

#include <array>
#include <cmath>
#include <vector>

#include "engine/general_section.h"
#include "engine/layered_thrust.h"
#include "engine/log_spiral.h"
#include "engine/thrust_height.h"
#include "engine/thrust_maximum.h"

struct WallSolution {
  // No finite thrust: P and every value that depends on it are NaN.
  bool unbounded = false;
  // No plane cuts a wedge (a crack below the heel under every plane): no
  // soil pushes on the back, P is 0, the plane NaN; the water still counts.
  bool noWedge = false;
  // PAH is zero, or zero to rounding: the thrust has no line of action and
  // YBAR and MOT are NaN.
  bool noLineOfAction = false;
  // At rest: no wedge (no plane, W, Q or U); P is K0's thrust on the
  // soil's effective stress and the surcharge, K is K0.
  bool atRest = false;
  double P = NAN;          // the active thrust, at OMEGA + DELTA below the horizontal
  double PAH = NAN;        // P cos(OMEGA + DELTA) + Uwall cos OMEGA
  double PAV = NAN;        // P sin(OMEGA + DELTA) + Uwall sin OMEGA
  double planeDeg = NAN;   // the critical plane, above the horizontal
  PlaneAt planeAt;
  double W = NAN, Q = NAN, U = NAN;  // of the critical wedge
  double Uwall = 0.0;      // the water on the back
  double crackDepth = 0.0;
  double ybar = NAN;       // height of PAH's line of action above the heel
  double MOT = NAN;        // PAH ybar
  double ybarError = 0.0;  // the estimated error of YBAR (a length)
  double K = NAN;          // P / (gamma H^2 (1 - kv) / 2), as KAE_MO
  double psiDeg = 0.0;
  // Mononobe-Okabe describes the wall: dry cohesionless soil without
  // adhesion, no loads but a uniform surcharge, level ground or one slope
  // from the top of the back that the critical plane leaves by.
  bool moApplies = false;
  // Mononobe-Okabe's coefficient (passive for a passive wall) for the
  // first ground segment's slope; NaN where it does not apply or has no root.
  double KAE_MO = NAN;
  double Pstatic = NAN;    // the same wall with kh = kv = 0
  double dPseismic = NAN;  // P - Pstatic
  // Where the static thrust acts, and where the seismic increment does:
  // the increment's own moment over its PAH (seismicHeight NaN) or the
  // height asked. NaN where there is no line of action, or no increment.
  double ybarStatic = NAN;
  double ybarSeismic = NAN;
  // kv != 0: P with kv of the other sign (NaN when kv = 0 or unbounded).
  double PotherKv = NAN;
  // The least plane's P, and for a passive wall the log spiral's where it
  // is computed (engine/log_spiral.h); P is the smaller. Where the spiral
  // governs there is no plane, and W, Q and U are the plane's no more.
  double Pplanar = NAN;
  double PlogSpiral = NAN;
  bool logSpiralGoverns = false;
  SpiralVerdict spiral = SpiralVerdict::kSlope;  // passive walls: why there is no PlogSpiral
  // The elastic loads' part (engine/elastic_loads.h), horizontal and
  // already in PAH and MOT (and in ybar and ybarStatic): their resultant
  // and its height above the heel; NaN without elastic loads.
  double Pelastic = NAN;
  double ybarElastic = NAN;
  // A layered soil (engine/layered_thrust.h): each layer's part, from the
  // top down; empty for one soil. The plane, W, Q, U and crackDepth are
  // then the last layer's at the full height, and K is on the moist
  // overburden at the heel.
  std::vector<LayerThrust> layers;
};

// Every force without a point: NaN where nothing acts.
inline std::array<PlanePoint<double>, kForceKinds> unplacedForces() {
  std::array<PlanePoint<double>, kForceKinds> at;
  at.fill({NAN, NAN});
  return at;
}

// What a drawing of the solution needs besides the numbers; every member
// may be left out by passing null.
struct WallSolveTrace {
  ThrustSearchTrace search;              // P(RHO) of the wall itself
  std::vector<ThrustSample> pressure;    // PAH(s) as sampled for YBAR
  // The critical wedge, when the thrust is finite: its outline (the heel,
  // up the back to T, along the ground, down the crack to the plane's
  // upper end, clockwise).
  std::vector<PlanePoint<double>> wedge;
  // Every force on the critical wedge but P and the reaction, and a point
  // on each one's line of action (NaN where it does not act).
  ForceList<double> forces{};
  std::array<PlanePoint<double>, kForceKinds> forcesAt = unplacedForces();
  // Where the log spiral governs: its slip surface from the heel to the
  // ground, and its pole (engine/log_spiral.h); else empty.
  std::vector<PlanePoint<double>> logSpiral;
  PlanePoint<double> logSpiralPole{NAN, NAN};
  // Where the weight W acts, as for kh W.
  PlanePoint<double> weightAt() const {
    return forcesAt[static_cast<std::size_t>(ForceKind::kWeight)];
  }
};

// Precondition: the section meets GeneralSection's preconditions.
WallSolution solveWall(const GeneralSection& s, WallSolveTrace* trace);

// The slope of the first ground segment from T, degrees (0 for level ground).
double firstSlopeDeg(const GeneralSection& s);

#endif  // PAWEDGE_ENGINE_WALL_SOLUTION_H_
