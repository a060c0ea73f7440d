#include "analysis/max_thrust_wedge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Grid intervals between PHI and 90 degrees: coarse enough to be cheap,
// fine enough that the best grid point lies next to the maximum of a
// thrust that rises from 0 to one maximum and falls back.
constexpr int kGridIntervals = 32;
// The golden-section search stops when its bracket is this narrow, in
// degrees. It needs no derivative.
constexpr double kBracketDegrees = 1e-6;

// PAH as a function of the plane's angle, with what does not depend on
// the angle computed once.
class WedgeThrust {
 public:
  WedgeThrust(const ProblemInput& in, double deltaDeg)
      : in_(in),
        sinPhi_(std::sin(in.PHI * kRadiansPerDegree)),
        cosPhi_(std::cos(in.PHI * kRadiansPerDegree)),
        sinPhiDelta_(std::sin((in.PHI + deltaDeg) * kRadiansPerDegree)),
        cosPhiDelta_(std::cos((in.PHI + deltaDeg) * kRadiansPerDegree)),
        cosDelta_(std::cos(deltaDeg * kRadiansPerDegree)) {}

  double operator()(double rhoDeg) const {
    const double s = std::sin(rhoDeg * kRadiansPerDegree);
    const double c = std::cos(rhoDeg * kRadiansPerDegree);
    const double sinRhoPhi = s * cosPhi_ - c * sinPhi_;          // sin(RHO - PHI)
    const double cosRhoPhiDelta = c * cosPhiDelta_ + s * sinPhiDelta_;  // cos(RHO - PHI - DELTA)
    return weight(s, c) * sinRhoPhi / cosRhoPhiDelta * cosDelta_;
  }

 private:
  // The wedge's weight for the plane of direction (c, s). The plane passes
  // below G exactly when it reaches the height YG beyond XG; then, being
  // below C too, it cannot cross C-G and leaves the ground on the level.
  double weight(double s, double c) const {
    const ProblemInput& in = in_;
    const double xLevel = in.YG * c / s;
    if (in.XG < xLevel) {
      // Origin-C-G-exit, and the surcharge on G-exit.
      return 0.5 * in.GAMMA * (xLevel * in.YG - in.XG * (in.YG - in.YC)) +
             in.WSC * (xLevel - in.XG);
    }
    // Origin-C-exit, the exit at the fraction t of C-G.
    const double t = c * in.YC / (in.XG * s - c * (in.YG - in.YC));
    return 0.5 * in.GAMMA * in.YC * (t * in.XG);
  }

  ProblemInput in_;
  double sinPhi_, cosPhi_, sinPhiDelta_, cosPhiDelta_, cosDelta_;
};

// The largest thrust over [a, b], on which the thrust is smooth and has
// one maximum: the best of a grid of spacing about `step`, refined by a
// golden-section search between its neighbours. {-inf, NaN} when every
// value is NaN.
MaxThrust maxOnPiece(const WedgeThrust& thrust, double a, double b, double step) {
  const int intervals = std::max(2, static_cast<int>(std::ceil((b - a) / step)));
  const double h = (b - a) / intervals;
  MaxThrust best{-INFINITY, NAN};
  int bestIndex = -1;
  for (int i = 0; i <= intervals; ++i) {
    const double rho = i == intervals ? b : a + i * h;
    const double value = thrust(rho);
    if (value > best.PAH) {
      best = {value, rho};
      bestIndex = i;
    }
  }
  if (bestIndex < 0) return best;

  const double kInvGolden = (std::sqrt(5.0) - 1.0) / 2.0;
  double lo = bestIndex == 0 ? a : a + (bestIndex - 1) * h;
  double hi = bestIndex >= intervals - 1 ? b : a + (bestIndex + 1) * h;
  double x1 = hi - kInvGolden * (hi - lo), x2 = lo + kInvGolden * (hi - lo);
  double f1 = thrust(x1), f2 = thrust(x2);
  while (hi - lo > kBracketDegrees) {
    if (f1 < f2) {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kInvGolden * (hi - lo);
      f2 = thrust(x2);
    } else {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kInvGolden * (hi - lo);
      f1 = thrust(x1);
    }
    if (f1 > best.PAH) best = {f1, x1};
    if (f2 > best.PAH) best = {f2, x2};
  }
  return best;
}

}  // namespace

double wedgeThrust(const ProblemInput& in, double deltaDeg, double rhoDeg) {
  return WedgeThrust(in, deltaDeg)(rhoDeg);
}

MaxThrust maxThrustWedge(const ProblemInput& in, double deltaDeg) {
  const double lo = in.PHI, hi = 90.0;
  if (!(lo > 0.0 && lo < hi) || std::isnan(deltaDeg)) return {NAN, NAN};
  // cos(RHO - PHI - DELTA) falls to 0 at RHO = 90 + PHI + DELTA, where the
  // wedge still has weight: the thrust grows without bound.
  const double pole = 90.0 + in.PHI + deltaDeg;
  if (pole > lo && pole < hi) return {INFINITY, pole};

  // The plane through G splits the range where the exit passes G. The
  // surcharge makes the thrust kink there, so it can have a maximum on
  // either side: each side is searched on its own.
  const WedgeThrust thrust(in, deltaDeg);
  const double step = (hi - lo) / kGridIntervals;
  const double throughG = std::atan2(in.YG, in.XG) / kRadiansPerDegree;
  MaxThrust best;
  if (throughG > lo && throughG < hi) {
    const MaxThrust level = maxOnPiece(thrust, lo, throughG, step);
    const MaxThrust slope = maxOnPiece(thrust, throughG, hi, step);
    best = slope.PAH > level.PAH ? slope : level;
  } else {
    best = maxOnPiece(thrust, lo, hi, step);
  }
  if (best.PAH == -INFINITY) return {NAN, NAN};  // every value NaN
  return best;
}
