// The at-rest thrust on a wall that cannot move (a basement, an abutment):
// the soil has not strained toward the active state, so no wedge slides
// and the pressure is K0 times the vertical effective stress.
//
//   K0 = (1 - sin PHI) OCR^(sin PHI) (1 + sin BETA),
//        at most the Rankine passive coefficient (1 + sin PHI) / (1 - sin PHI)
//
// with BETA the rise of the ground from the top of the back T (0 for level
// ground). At depth z below T, with z_w the water table's depth below T,
//
//   p(z) = K0 sigma'_v(z) + u(z) + K0 q
//   sigma'_v = gamma z above the table, gamma z_w + (gammaSat - gammaW)(z - z_w) below
//   u        = gammaW (z - z_w) below the table, 0 above
//
// on a vertical back, horizontal (no wall friction: there is no vertical
// component). p is linear above and below the table and continuous at it,
// so the thrust and its moment are integrated exactly, a piece at a time.
//
// What is taken as it stands and what is refused:
// - Cohesion and adhesion are accepted and do not lower the pressure. They
//   are strengths, mobilised only as the soil strains toward failure; at
//   rest it has not, and counting them would make the thrust smaller than
//   the wall will carry.
// - For the same reason no tension zone forms (p is never below K0 q >= 0),
//   so the crack rule "rankine" (the default with cohesion) and a crack of
//   depth 0 mean no crack; a crack of a given depth is refused.
// - Ground falling from T is refused: the factor (1 + sin BETA) is a rule
//   for backfill rising behind the wall, and a falling slope would lower
//   K0 below the level-ground value of a wall that cannot move.
#ifndef PAWEDGE_ENGINE_AT_REST_H_
#define PAWEDGE_ENGINE_AT_REST_H_

#include "engine/general_section.h"
#include "status/status.h"

struct AtRestThrust {
  double K0 = 0.0;
  double betaDeg = 0.0;  // the ground's rise from T, 0 when level
  double PAH = 0.0;      // the whole thrust, horizontal
  double M = 0.0;        // its moment about the heel
  double ybar = 0.0;     // M / PAH, above the heel
  // The pressure diagram: p at T, at the water table (where there is one:
  // the same from above and below it) and at the heel.
  double pTop = 0.0;
  bool hasWaterTable = false;
  double waterDepth = 0.0;  // z_w, below T
  double pWater = 0.0;
  double pHeel = 0.0;
};

// Ok, or the first fault as checkSection (engine/section_check.h) words it,
// naming the wall file's key: first the section's own rules, then what an
// at-rest thrust cannot carry, in the order the keys are read: a battered
// back ("batter"), ground other than level or one rising plane from T
// ("ground[K]", the first point that breaks it; later points level with
// the first are that plane's level ground beyond), a crack of a given
// depth ("crack"), wall friction ("delta"), seismic coefficients ("kh",
// "kv"), any strip, line or trapezoid load ("strip[1]", ...), and an OCR
// below 1 or not finite ("ocr"). ocr is the overconsolidation ratio, 1 for a
// normally consolidated soil (the wall file's default).
Status checkAtRest(const GeneralSection& s, double ocr);

// Precondition: checkAtRest(s, ocr) is ok.
AtRestThrust atRestThrust(const GeneralSection& s, double ocr);

#endif  // PAWEDGE_ENGINE_AT_REST_H_
