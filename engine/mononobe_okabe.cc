/*
 * Computes the Mononobe-Okabe active and passive earth-pressure coefficients from angles in
 * degrees. Both coefficient functions first get the seismic angle PSI from seismicAngle, then
 * return NaN where a term under the square root fails its sign test.
 */
#include "engine/mononobe_okabe.h"

#include <cmath>

#include "engine/angles.h"

namespace {
// A root within this of 1 is 1 to the rounding of the sines and cosines
// under it (PHI = DELTA = 45 on a level, vertical wall gives
// 0.9999999999999999): no finite passive coefficient.
constexpr double kRootAtOne = 1e-12;
double sinDeg(double a) { return std::sin(a * kRadiansPerDegree); }
double cosDeg(double a) { return std::cos(a * kRadiansPerDegree); }
}  // namespace

double seismicAngle(double kh, double kv) {
  // kh 0.2 and kv 0.1 give atan(0.2 / 0.9), about 12.5 degrees; kv below 0 makes the divisor
  // exceed 1.
  return std::atan(kh / (1.0 - kv)) / kRadiansPerDegree;
}

double mononobeOkabe(double phi, double delta, double omega, double beta, double kh, double kv) {
  const double psi = seismicAngle(kh, kv);
  const double front = cosDeg(delta + omega + psi);
  const double back = cosDeg(beta - omega);
  const double upper = sinDeg(phi + delta) * sinDeg(phi - psi - beta);
  // The test is negated so that NaN cosines or sines also fall through to NaN.
  if (!(front > 0.0 && back > 0.0 && upper >= 0.0)) return NAN;
  const double root = 1.0 + std::sqrt(upper / (front * back));
  const double c = cosDeg(phi - psi - omega), co = cosDeg(omega);
  return c * c / (cosDeg(psi) * co * co * front * (root * root));
}

double mononobeOkabePassive(double phi, double delta, double omega, double beta, double kh,
                            double kv) {
  const double psi = seismicAngle(kh, kv);
  const double front = cosDeg(psi + delta - omega);
  const double ground = cosDeg(beta - omega);
  const double under = sinDeg(phi + delta) * sinDeg(phi + beta - psi);
  if (!(front > 0.0 && ground > 0.0 && under >= 0.0)) return NAN;
  const double root = std::sqrt(under / (front * ground));
  // A root at 1 would make the gap 0 and the coefficient infinite.
  if (!(root < 1.0 - kRootAtOne)) return NAN;
  const double c = cosDeg(phi + omega - psi), cosOmega = cosDeg(omega);
  const double gap = 1.0 - root;
  return c * c / (cosDeg(psi) * cosOmega * cosOmega * front * (gap * gap));
}
