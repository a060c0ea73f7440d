// A number that carries its derivative with respect to one variable
// (forward-mode differentiation), so that one evaluation of a trial gives
// both the thrust and its slope in the plane's angle. Comparisons look at
// the value only: a branch taken on a value is the branch of the function
// whose derivative is carried.
#ifndef PAWEDGE_ENGINE_DUAL_H_
#define PAWEDGE_ENGINE_DUAL_H_

#include <cmath>

struct Dual {
  double v = 0.0;  // the value
  double d = 0.0;  // its derivative
  Dual() = default;
  constexpr Dual(double value) : v(value) {}  // a constant
  constexpr Dual(double value, double derivative) : v(value), d(derivative) {}
};

inline Dual operator+(Dual a, Dual b) { return {a.v + b.v, a.d + b.d}; }
inline Dual operator-(Dual a, Dual b) { return {a.v - b.v, a.d - b.d}; }
inline Dual operator-(Dual a) { return {-a.v, -a.d}; }
inline Dual operator*(Dual a, Dual b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
inline Dual operator/(Dual a, Dual b) {
  const double q = a.v / b.v;
  return {q, (a.d - q * b.d) / b.v};
}
inline Dual sqrt(Dual a) {
  const double r = std::sqrt(a.v);
  return {r, r > 0.0 ? a.d / (2.0 * r) : 0.0};
}
inline Dual sin(Dual a) { return {std::sin(a.v), std::cos(a.v) * a.d}; }
inline Dual cos(Dual a) { return {std::cos(a.v), -std::sin(a.v) * a.d}; }

// The value of a number of either kind.
inline double valueOf(double a) { return a; }
inline double valueOf(Dual a) { return a.v; }

#endif  // PAWEDGE_ENGINE_DUAL_H_
