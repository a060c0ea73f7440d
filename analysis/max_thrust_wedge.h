// The maximum-thrust (Coulomb) wedge of a problem's section: of all planes
// through the heel, the one whose wedge pushes hardest on the wall. It is
// the classical answer the trial-wedge search should come close to, and
// the yardstick by which a result of the search is judged.
//
// The wedge above a plane rising at RHO degrees is bounded by the wall
// (x = 0), the ground (the segment C-G, then level at YG beyond G) and the
// plane. It weighs W = GAMMA * area + WSC * (length of level ground between
// G and the plane's exit). With the wall reaction inclined at DELTA to the
// wall's normal and the plane reaction at PHI to the plane's normal,
//   P(RHO) = W * sin(RHO - PHI) / cos(RHO - PHI - DELTA),  PAH = P * cos DELTA.
// Angles here are turned into radians by pi/180: this is a reference, not
// the program's arithmetic.
#ifndef PAWEDGE_ANALYSIS_MAX_THRUST_WEDGE_H_
#define PAWEDGE_ANALYSIS_MAX_THRUST_WEDGE_H_

#include "analysis/problem.h"

struct MaxThrust {
  // The largest PAH over planes between PHI and 90 degrees, to 1e-6
  // relative. +infinity when cos(RHO - PHI - DELTA) reaches 0 inside that
  // range (DELTA below -PHI); NaN when PHI is not strictly between 0 and 90
  // (no such range, or planes that never leave the ground) or an input is NaN.
  double PAH;
  // Where it occurs, to 0.001 degree: the plane's angle above the
  // horizontal. For an infinite PAH, the plane where the denominator
  // vanishes.
  double planeDeg;
};

// deltaDeg: the inclination of the thrust, degrees above the horizontal.
MaxThrust maxThrustWedge(const ProblemInput& in, double deltaDeg);

// PAH of the one wedge whose plane rises at rhoDeg. Pure.
double wedgeThrust(const ProblemInput& in, double deltaDeg, double rhoDeg);

#endif  // PAWEDGE_ANALYSIS_MAX_THRUST_WEDGE_H_
