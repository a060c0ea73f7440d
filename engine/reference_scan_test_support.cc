#include "engine/reference_scan_test_support.h"

#include <algorithm>
#include <numbers>

#include "engine/reference_trial_test_support.h"

namespace reference {
namespace {

constexpr double kRadian = std::numbers::pi / 180.0;
constexpr int kMinPieceIntervals = 8;
// A kink this close to an end of the range (radians) is that end: with no
// crack the plane through T runs along the back, which is the range's
// upper end, and may be a pole, where P is not evaluated.
constexpr double kEndMargin = 1e-12;
// Golden section stops at this width of the bracket, in radians; P is flat
// to rounding well before, so the root of the slope, within
// kPolishBracket of where it stopped, finishes the job.
constexpr double kGoldenWidth = 1e-12;
constexpr double kPolishBracket = 1e-6;
// The flat planes' growth of the right-hand side per unit length, measured
// between these two planes (radians), is taken as zero below this
// fraction of gamma H.
constexpr double kFlatPlanes[2] = {1e-7, 2e-7};
constexpr double kFlatGrowthTolerance = 1e-6;
// Where the denominator vanishes the right-hand side may vanish too (the
// plane along the back, a wedge of no area): P has a finite limit there,
// N' / D', unless the right-hand side is positive beyond rounding,
// relative to gamma H^2 / 2. Near such a pole both are small and their
// ratio is rounding: refinement keeps this far away (radians).
constexpr double kPoleTolerance = 1e-9;
constexpr double kPoleGap = 1e-6;

class Scanner {
 public:
  Scanner(const GeneralSection& s, int intervals) : w_(readWall(s)), intervals_(intervals) {}

  Scan run() {
    const GeneralSection& s = w_.section;
    // The range in degrees, as the section gives its angles.
    const double pod = s.phiDeg + s.batterDeg + s.deltaDeg;
    double loDeg = 0.0, hiDeg = 90.0 + s.batterDeg;
    bool loPole = false, hiPole = false;
    if (pod - 90.0 >= loDeg) {
      loDeg = pod - 90.0;
      loPole = true;
    }
    if (pod + 90.0 <= hiDeg) {
      hiDeg = pod + 90.0;
      hiPole = true;
    }
    lo_ = loDeg * kRadian;
    hi_ = hiDeg * kRadian;

    std::vector<double> breaks{lo_};
    for (const double k : kinks()) {
      if (k > lo_ + kEndMargin && k < hi_ - kEndMargin) breaks.push_back(k);
    }
    breaks.push_back(hi_);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());

    bool anyWedge = false;
    for (std::size_t p = 0; p + 1 < breaks.size(); ++p) {
      const double a = breaks[p], b = breaks[p + 1];
      const Config config = configAt(w_, 0.5 * (a + b));
      if (config.exit == ExitKind::kNone) continue;
      anyWedge = true;
      // An open end: a pole of P, or the flat plane of an endless wedge.
      if (p == 0 && endIsUnbounded(config, lo_, loPole, true)) scan_.unbounded = true;
      if (p + 2 == breaks.size() && endIsUnbounded(config, hi_, hiPole, false)) {
        scan_.unbounded = true;
      }
      searchPiece(config, a, b, p == 0 && loPole, p + 2 == breaks.size() && hiPole);
    }
    if (scan_.unbounded) {
      scan_.P = NAN;
      scan_.rhoDeg = NAN;
    } else if (!anyWedge) {
      scan_.noWedge = true;
      scan_.P = 0.0;
    }
    return scan_;
  }

 private:
  // The planes through every point where P has a kink.
  std::vector<double> kinks() const {
    const GeneralSection& s = w_.section;
    std::vector<double> rho;
    const auto under = [&](double x) {
      rho.push_back(std::atan2(groundAt(w_, x) - w_.crackDepth, x));
    };
    for (const Vec& g : w_.ground) rho.push_back(std::atan2(g.y - w_.crackDepth, g.x));
    for (const LoadValues& l : s.loads[kLineLoad]) {
      if (l[LineKind::kX] >= w_.xTop) under(l[LineKind::kX]);
    }
    for (const LoadValues& l : s.loads[kStripLoad]) {
      for (const double x : {l[StripKind::kFrom], l[StripKind::kTo]}) {
        if (x > w_.xTop && std::isfinite(x)) under(x);
      }
    }
    for (const LoadValues& l : s.loads[kTrapezoidLoad]) {
      for (const double x : {l[TrapezoidKind::kFrom], l[TrapezoidKind::kTo]}) {
        if (x > w_.xTop) under(x);
      }
    }
    if (s.adhesion > 0.0 && w_.backLength > 0.0) rho.push_back(w_.phi + w_.omega);
    return rho;
  }

  double thrust(const Config& config, double rho) const {
    const double P = trialAt(w_, rho, config).P;
    return std::isfinite(P) ? P : -INFINITY;
  }

  // P grows without bound toward this end of the range: the right-hand
  // side is positive where the denominator vanishes, or grows with the
  // length of an endless wedge on the flattest planes.
  bool endIsUnbounded(const Config& config, double rho, bool pole, bool low) const {
    const GeneralSection& s = w_.section;
    if (pole) {
      return trialAt(w_, rho, config).N > kPoleTolerance * 0.5 * s.gamma * s.height * s.height;
    }
    if (!low || rho != 0.0) return false;
    const int last = static_cast<int>(w_.ground.size()) - 1;
    if (config.exit != ExitKind::kGround || config.segment != last) return false;
    const Trial t1 = trialAt(w_, kFlatPlanes[0], config);
    const Trial t2 = trialAt(w_, kFlatPlanes[1], config);
    const double growth = (t1.N - t2.N) / (t1.L - t2.L);
    return growth > kFlatGrowthTolerance * s.gamma * s.height;
  }

  // The limit of P at a pole that does not make it unbounded.
  double poleLimit(const Config& config, double rho) const {
    const GeneralSection& s = w_.section;
    const ThrustSlope t = thrustSlopeAt(w_, rho, config);
    if (std::fabs(t.N) <= kPoleTolerance * 0.5 * s.gamma * s.height * s.height) return t.dN / t.dD;
    return -INFINITY;
  }

  void offer(double rho, double P) {
    if (!std::isfinite(P)) return;
    scan_.candidates.push_back({rho / kRadian, P});
    if (!(P <= scan_.P)) {  // also when scan_.P is still NaN
      scan_.P = P;
      scan_.rhoDeg = rho / kRadian;
    }
  }

  void searchPiece(const Config& config, double a, double b, bool poleAtA, bool poleAtB) {
    const int n = std::max(kMinPieceIntervals,
                           static_cast<int>(std::ceil(intervals_ * (b - a) / (hi_ - lo_))));
    std::vector<double> rho(n + 1), P(n + 1);
    for (int i = 0; i <= n; ++i) {
      rho[i] = i == n ? b : a + (b - a) * i / n;
      const bool pole = (i == 0 && poleAtA) || (i == n && poleAtB);
      P[i] = pole ? poleLimit(config, rho[i]) : thrust(config, rho[i]);
    }
    // The ends: the one-sided limits at the kinks, or the range's ends.
    offer(rho[0], P[0]);
    offer(rho[n], P[n]);
    for (int i = 0; i <= n; ++i) {
      if (!std::isfinite(P[i])) continue;
      if ((i > 0 && P[i - 1] > P[i]) || (i < n && P[i + 1] > P[i])) continue;
      const double u = rho[std::max(i - 1, 0)], v = rho[std::min(i + 1, n)];
      refine(config, u == a && poleAtA ? u + kPoleGap : u, v == b && poleAtB ? v - kPoleGap : v);
    }
  }

  // The largest P between u and v.
  void refine(const Config& config, double u, double v) {
    const double lo = u, hi = v;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = v - g * (v - u), x2 = u + g * (v - u);
    double p1 = thrust(config, x1), p2 = thrust(config, x2);
    while (v - u > kGoldenWidth) {
      if (p1 >= p2) {
        v = x2;
        x2 = x1;
        p2 = p1;
        x1 = v - g * (v - u);
        p1 = thrust(config, x1);
      } else {
        u = x1;
        x1 = x2;
        p1 = p2;
        x2 = u + g * (v - u);
        p2 = thrust(config, x2);
      }
    }
    double best = p1 >= p2 ? x1 : x2;
    // Golden section finds P's largest value, but P is flat to rounding
    // over a stretch of about sqrt(eps) around it: the root of the slope
    // places the plane far more closely.
    const auto slope = [&](double r) { return thrustSlopeAt(w_, r, config).dP; };
    double a = std::max(lo, best - kPolishBracket), b = std::min(hi, best + kPolishBracket);
    if (slope(a) > 0.0 && slope(b) < 0.0) {
      for (int i = 0; i < 60 && b - a > 0.0; ++i) {
        const double m = 0.5 * (a + b);
        (slope(m) > 0.0 ? a : b) = m;
      }
      best = 0.5 * (a + b);
    }
    offer(best, thrust(config, best));
  }

  const Wall w_;
  const int intervals_;
  double lo_ = 0.0, hi_ = 0.0;
  Scan scan_;
};

}  // namespace

Scan scanThrust(const GeneralSection& s, int gridIntervals) {
  return Scanner(s, gridIntervals).run();
}

}  // namespace reference
