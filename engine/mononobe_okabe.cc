#include "engine/mononobe_okabe.h"

#include <cmath>

#include "engine/angles.h"

namespace {
double sinDeg(double a) { return std::sin(a * kRadiansPerDegree); }
double cosDeg(double a) { return std::cos(a * kRadiansPerDegree); }
}  // namespace

double seismicAngle(double kh, double kv) {
  return std::atan(kh / (1.0 - kv)) / kRadiansPerDegree;
}

double mononobeOkabe(double phi, double delta, double omega, double beta, double kh, double kv) {
  const double psi = seismicAngle(kh, kv);
  const double front = cosDeg(delta + omega + psi);
  const double back = cosDeg(beta - omega);
  const double upper = sinDeg(phi + delta) * sinDeg(phi - psi - beta);
  if (!(front > 0.0 && back > 0.0 && upper >= 0.0)) return NAN;
  const double root = 1.0 + std::sqrt(upper / (front * back));
  const double c = cosDeg(phi - psi - omega), co = cosDeg(omega);
  return c * c / (cosDeg(psi) * co * co * front * (root * root));
}
