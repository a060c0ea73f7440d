// Passive thrust on a wall's back by the trial log spiral with a Rankine
// passive zone under the ground: the curved slip surface that replaces the
// plane once the wall's friction makes the plane overstate the resistance.
//
// The mechanism. The back runs from the heel B (the origin) to its top
// T = (-H tan OMEGA, H); the ground rises from T at BETA. In the ground's
// Rankine passive state the stress at depth z below the ground is gamma z S:
// the stress on a vertical is K' gamma z cos BETA along the ground, with
//   K' = (cos BETA + sqrt(cos^2 BETA - cos^2 PHI)) / (cos BETA - sqrt(...)),
// and on a plane along the ground gamma z cos BETA straight down, so
//   S = [K' cos^2 BETA, K' cos BETA sin BETA; K' cos BETA sin BETA, 1 + K' sin^2 BETA]
// (compression positive). Its major principal direction is
// PSI1 = atan2(2 S_xy, S_xx - S_yy) / 2 (0 on level ground), and its slip
// lines run at PSI1 -+ (45 - PHI/2):
//   d, at PSI1 - 45 + PHI/2, the family through T, on which the pole O lies;
//   e, at PSI1 + 45 - PHI/2, the family the surface leaves the spiral by.
// The angle from d to e is 90 - PHI, the angle every radius of the spiral
// makes with its tangent, so a spiral about O that ends at C on the line
// through T and O meets the straight line CD (along e, up to the ground at
// D) tangentially. The zone T C D is in the Rankine state.
//
// The spiral, in complex numbers about O, is O + r_C d exp(z phi) with
// z = tan PHI + i and phi from -THETA (the heel) to 0 (C): r grows as
// exp(phi tan PHI) toward C. THETA, the angle it sweeps, places the pole:
// C - B = r_C d (1 - exp(-z THETA)) and C = T + c d, so with
// tau = conj(d) (T - B) and q = 1 - exp(-z THETA),
//   1 / r_C = Im q / Im tau,   c = r_C Re q - Re tau.
// THETA -> 0 sends the pole off to infinity up the line through T: the
// spiral becomes the plane through the heel along e.
//
// The balance. The soil between the back, the ground from T to F above C,
// the vertical F C and the spiral carries its weight W, the Rankine zone's
// thrust on F C, R = -gamma h^2 / 2 (S_xx, S_xy) at h/3 above C (h = F C),
// the thrust P of the wall at DELTA to the back's normal, its friction down
// the back (the soil rises against the wall), at H/3 above the heel, and the spiral's reaction, at PHI to
// every normal, so along a radius, through O. Moments about O, each force
// taken about C and moved by C - O = r_C d, divided by r_C:
//   (1/r_C) sum (X - C) x F + d x sum F = 0,   F over W, R, P.
// That is linear in P, and stays well conditioned as the pole runs off
// (1/r_C -> 0 gives the planar wedge's balance across its reaction). The
// weight's area and moment are the polygon B C F T and the fan from C over
// the arc, its points C + r_C d (expm1(phi tan PHI) e^{i phi} + e^{i phi} - 1)
// so that nothing cancels when the arc is nearly straight, integrated by
// 24-point Gauss-Legendre quadrature. A pole position is admissible when
// P's moment about O is positive: the wall drives the rotation, the soil
// moving up along the spiral toward D, against its weight and the Rankine
// zone, and P > 0. P -> +inf where P's line passes through O; past it a
// vanishing P would turn the soil against its motion.
//
// The minimum. The passive thrust is the least P over THETA in [0,
// THETA_MAX), THETA_MAX = PSI1 + 135 - PHI/2 - OMEGA (past it the spiral
// leaves the heel into the wall), at most 180: 64 samples, then golden
// section over the best sample's neighbours to 1e-12 of THETA.
//
// The planar end. Let DELTA_R be the obliquity of the Rankine stress on the
// back (its traction S n, n the back's normal): -BETA on a vertical back.
// At DELTA = DELTA_R the Rankine zone reaches the back, its stress field is
// exact, the spiral degenerates to the plane (THETA = 0) and P is Rankine's
// thrust, which is also the least planar wedge. For DELTA > DELTA_R P falls
// from the plane into the spirals (or the plane is not admissible at all)
// and the minimum lies inside the range. For DELTA < DELTA_R P rises from
// the plane: the least P would run to THETA = 0, a plane at the slip line's
// angle, which is not the critical plane; the planar wedge governs and the
// spiral reports nothing.
//
// Beside the plane. The spiral is no bound of the planar wedge: the plane
// its family tends to is the slip line's, not the critical one, so with
// DELTA a little above DELTA_R < 0 (a rising slope, the wall's friction
// upward) it can exceed the least plane by a small fraction. With DELTA >= 0
// it has lain below in every section sampled where the least plane is
// finite (PHI 15 to 50, |OMEGA| < 25, |BETA| < 0.9 PHI). The caller takes
// the lesser.
//
// Where the thrust acts. With no cohesion, load, water or seismic force and
// ground that is one plane from T, the section has no length but H: the
// mechanism for the top s of the back is the whole one scaled about T by
// s / H, so the thrust on the top s is KP gamma s^2 / 2 with the same KP.
// The pressure, its derivative KP gamma s, is triangular, and the resultant
// acts at H/3 above the heel.
#ifndef PAWEDGE_ENGINE_LOG_SPIRAL_H_
#define PAWEDGE_ENGINE_LOG_SPIRAL_H_

#include <vector>

#include "engine/general_section.h"
#include "engine/wedge_terms.h"

// Why the log spiral gives no thrust for a section, or kDefined.
enum class SpiralVerdict {
  kDefined,
  kCohesion,       // cohesion, adhesion or a tension crack of some depth
  kWater,          // a water table
  kSurfaceLoad,    // a surcharge or a load of any kind
  kSeismic,        // kh or kv
  kNoFriction,     // PHI = 0: no spiral
  kWallFriction,   // |DELTA| > PHI: the soil slips along the back first
  kSlope,          // |BETA| >= PHI (no Rankine state), or no mechanism fits the back and the slope
  kGround,         // the ground is not one plane from T over the whole mechanism
  kPlanarGoverns,  // DELTA < DELTA_R: the least P runs to the planar limit
};

struct LogSpiralPassive {
  SpiralVerdict verdict = SpiralVerdict::kDefined;
  // NaN unless defined.
  double P = 0.0;
  double KP = 0.0;    // P / (gamma H^2 / 2)
  double ybar = 0.0;  // above the heel
  double sweepDeg = 0.0;  // THETA: 0 when the surface is the plane
  // For a drawing, in the section's frame: the pole (not finite when the
  // surface is the plane), and the slip surface from the heel along the
  // spiral to C and on to the ground at D.
  PlanePoint<double> pole{};
  std::vector<PlanePoint<double>> surface;

  bool defined() const { return verdict == SpiralVerdict::kDefined; }
};

LogSpiralPassive logSpiralPassive(const GeneralSection& s);

#endif  // PAWEDGE_ENGINE_LOG_SPIRAL_H_
