#include "engine/thrust_bound.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>
#include <queue>

namespace {

// A bound is kept this far (relative to the size of its terms) above what
// it sums: far above the rounding of the bound and of the trials.
constexpr double kBoundMargin = 1e-9;
// A sine or cosine range is widened by this much for its rounding.
constexpr double kTrigSlack = 1e-12;
// Fewer pieces than this are all searched: bounding them costs more than
// it saves.
constexpr std::size_t kFewestPieces = 8;

using Range = SineRange;

}  // namespace

SineRange sineOver(double a, double b) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi, kQuarter = 0.5 * std::numbers::pi;
  double lo = std::min(std::sin(a), std::sin(b)), hi = std::max(std::sin(a), std::sin(b));
  // A crest (pi/2 + 2 pi k) or a trough (-pi/2 + 2 pi k) inside.
  if (std::floor((b - kQuarter) / kTwoPi) >= std::ceil((a - kQuarter) / kTwoPi)) hi = 1.0;
  if (std::floor((b + kQuarter) / kTwoPi) >= std::ceil((a + kQuarter) / kTwoPi)) lo = -1.0;
  return {lo - kTrigSlack, hi + kTrigSlack};
}

namespace {

Range cosineOver(double a, double b) {
  return sineOver(a + 0.5 * std::numbers::pi, b + 0.5 * std::numbers::pi);
}

Range scaled(Range r, double k) { return k >= 0.0 ? Range{k * r.lo, k * r.hi} : Range{k * r.hi, k * r.lo}; }

Range plus(Range a, Range b) { return {a.lo + b.lo, a.hi + b.hi}; }

// The largest product of a value in a by one in b, and the largest size.
struct Product {
  double most, size;
};
Product productOf(Range a, Range b) {
  const double corners[4] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  Product p{-INFINITY, 0.0};
  for (const double c : corners) {
    p.most = std::max(p.most, c);
    p.size = std::max(p.size, std::fabs(c));
  }
  return p;
}

bool boundApplies(const WedgeFrame& f) {
  return f.xTop <= 0.0 && f.groundOverHeel - f.crackDepth > 0.0;
}

// What a bound needs of the plane at one end of its range.
struct EndTrial {
  double W = NAN;      // the wedge's weight
  double x = NAN;      // its exit's x
  double P = NAN;      // its thrust, the loads as far as the exit
};

EndTrial endTrial(const WedgeFrame& f, double rhoDeg) {
  const double c = std::cos(rhoDeg * kRadiansPerDegree), s = std::sin(rhoDeg * kRadiansPerDegree);
  const ExitPlace place = findExit(f, c, s);
  if (place.kind != ExitKind::kOnGround) return {};
  const double x = evaluateTrial(f, place, c, s, INFINITY).exit.x;
  const TrialForces<double> t = evaluateTrial(f, place, c, s, x);
  return {t.W, t.exit.x, t.P};
}

constexpr ThrustBound kNoBound = {INFINITY, 0.0};

ThrustBound boundBetween(const WedgeFrame& f, double loDeg, double hiDeg, const EndTrial& flat,
                         const EndTrial& steep) {
  if (!(loDeg > 0.0 && loDeg < hiDeg && hiDeg < 90.0) || !boundApplies(f)) return kNoBound;
  const double lo = loDeg * kRadiansPerDegree, hi = hiDeg * kRadiansPerDegree;
  if (!(std::isfinite(flat.W) && std::isfinite(steep.W) && steep.x > 0.0 && flat.x >= steep.x)) {
    return kNoBound;
  }
  const ForceConstants& k = f.forces;
  const double phi = f.phiDeg * kRadiansPerDegree, omega = f.batterDeg * kRadiansPerDegree;
  const double delta = f.deltaDeg * kRadiansPerDegree;
  // RHO - PHI, the direction across the reaction; less OMEGA, the back's
  // forces; less DELTA too, the thrust's.
  const Range across = sineOver(lo - phi, hi - phi), acrossCos = cosineOver(lo - phi, hi - phi);
  const Range back = sineOver(lo - phi - omega, hi - phi - omega);
  const Range backCos = cosineOver(lo - phi - omega, hi - phi - omega);
  const Range D = cosineOver(lo - phi - omega - delta, hi - phi - omega - delta);
  if (!(D.lo > 0.0)) return kNoBound;

  const Range weight{std::min(flat.W, steep.W), std::max(flat.W, steep.W)};
  // The loads short of the steepest exit are on every wedge of the range,
  // those as far as the flattest exit, that one included, on none beyond.
  const double shortOfSteep = std::nextafter(steep.x, -INFINITY);
  const Range load{indexedSurfaceLoad(f.loads, f.loadIndex, f.xTop, steep.x, shortOfSteep),
                   indexedSurfaceLoad(f.loads, f.loadIndex, f.xTop, flat.x, flat.x)};
  const double shortest = steep.x / std::cos(lo), longest = flat.x / std::cos(hi);
  // The part of N per unit of the weight: kh cos(RHO - PHI) + (1 - kv) sin(RHO - PHI).
  const Range perWeight = plus(scaled(acrossCos, k.kh), scaled(across, 1.0 - k.kv));

  double N = 0.0, size = 0.0;
  const auto add = [&](double most, double termSize) {
    N += most;
    size += termSize;
  };
  const Product w = productOf(weight, perWeight);
  add(w.most, w.size);
  const Product q = productOf(load, k.loadInertia ? perWeight : across);
  add(q.most, q.size);
  const double cohesion = k.cohesion * std::cos(phi) * shortest;  // always mobilised
  add(-cohesion, cohesion);
  const double adhesion = k.adhesionForce * std::max(0.0, back.lo);  // where it holds the wedge
  add(-adhesion, adhesion);
  if (f.hasWater && f.waterLevel > 0.0) {
    const double pore = poreForce(longest, longest * std::sin(lo), f.waterLevel, f.gammaW);
    add(pore * std::sin(phi), pore * std::sin(phi));
  }
  add(-(k.backWater * backCos.lo), std::fabs(k.backWater * backCos.lo));
  if (f.hasWater && f.crackFilled) {
    const double crack = crackWaterForce(f.crackDepth, f.gammaW);
    add(crack * acrossCos.hi, crack);
  }
  const double P = N >= 0.0 ? N / D.lo : N / D.hi;
  if (std::isnan(P)) return kNoBound;
  return {P, size / D.lo};
}

}  // namespace

ThrustBound thrustUpperBound(const WedgeFrame& f, double loDeg, double hiDeg) {
  if (!boundApplies(f)) return kNoBound;
  return boundBetween(f, loDeg, hiDeg, endTrial(f, loDeg), endTrial(f, hiDeg));
}

std::vector<bool> piecesThatMayHoldTheMaximum(const WedgeFrame& f,
                                              const std::vector<double>& endsDeg) {
  const std::size_t pieces = endsDeg.size() < 2 ? 0 : endsDeg.size() - 1;
  // A piece of no width, or one turned back (a kink within the open end's
  // margin), is searched with its neighbours, as no run's bound spans it.
  const bool ascending =
      std::adjacent_find(endsDeg.begin(), endsDeg.end(), std::greater_equal<double>()) ==
      endsDeg.end();
  if (pieces < kFewestPieces || !ascending || !boundApplies(f)) {
    return std::vector<bool>(pieces, true);
  }
  std::vector<EndTrial> trials(endsDeg.size());
  std::vector<bool> tried(endsDeg.size(), false);
  double best = -INFINITY;  // the largest P of the planes at the ends tried
  const auto at = [&](std::size_t i) -> const EndTrial& {
    if (!tried[i]) {
      tried[i] = true;
      trials[i] = endTrial(f, endsDeg[i]);
      if (trials[i].P > best) best = trials[i].P;
    }
    return trials[i];
  };
  // Runs of pieces [from, to), the one whose bound is highest first.
  struct Run {
    double bound;
    std::size_t from, to;
    bool operator<(const Run& other) const { return bound < other.bound; }
  };
  std::priority_queue<Run> runs;
  const auto push = [&](std::size_t from, std::size_t to) {
    const ThrustBound b = boundBetween(f, endsDeg[from], endsDeg[to], at(from), at(to));
    runs.push({b.P + kBoundMargin * b.scale, from, to});
  };
  std::vector<bool> keep(pieces, false);
  push(0, pieces);
  while (!runs.empty()) {
    const Run run = runs.top();
    runs.pop();
    if (run.bound < best) break;  // and so is every run left
    if (run.to - run.from == 1) {
      keep[run.from] = true;
      continue;
    }
    const std::size_t mid = run.from + (run.to - run.from) / 2;
    push(run.from, mid);
    push(mid, run.to);
  }
  return keep;
}
