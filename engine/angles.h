// Degrees and radians: the sections and results are in degrees, the
// trigonometry in radians.
#ifndef PAWEDGE_ENGINE_ANGLES_H_
#define PAWEDGE_ENGINE_ANGLES_H_

#include <numbers>

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// T is double or Dual (engine/dual.h).
template <class T>
constexpr T radians(T degrees) {
  return degrees * kRadiansPerDegree;
}

constexpr double degrees(double radians) { return radians / kRadiansPerDegree; }

#endif  // PAWEDGE_ENGINE_ANGLES_H_
