/*
 * Plain-double water, crack and adhesion-length terms of the wedge: each clips its height, and two
 * divide by the batter's cosine to turn height into length along the back.
 */
#include "engine/wedge_terms.h"

#include <algorithm>
#include <cmath>

double wallWaterForce(double level, double height, double batterDeg, double gammaW) {
  const double h = std::min(level, height);
  // A level at or below the heel, or a NaN, gives no force.
  if (!(h > 0.0)) return 0.0;
  // The pressure triangle's area: e.g. h = 2, no batter, gammaW 10 gives 0.5 * 10 * 2 * 2 = 20.
  return 0.5 * gammaW * h * (h / std::cos(batterDeg * kRadiansPerDegree));
}

double rankineCrackDepth(double cohesion, double gamma, double phiDeg, double surcharge) {
  const double rootKa = std::tan((45.0 - 0.5 * phiDeg) * kRadiansPerDegree);
  const double depth = 2.0 * cohesion / (gamma * rootKa) - surcharge / gamma;
  // A surcharge large enough to close the crack gives depth 0.
  return depth > 0.0 ? depth : 0.0;
}

double wallLengthBelowCrack(double height, double crackDepth, double batterDeg) {
  const double below = height - crackDepth;
  if (!(below > 0.0)) return 0.0;
  return below / std::cos(batterDeg * kRadiansPerDegree);
}
