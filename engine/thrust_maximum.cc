#include "engine/thrust_maximum.h"

#include <algorithm>
#include <cmath>

#include "engine/thrust_bound.h"

namespace {

// Grid intervals over the whole range of planes; a piece gets its share,
// and at least kMinPieceIntervals.
constexpr int kRangeIntervals = 32;
constexpr int kMinPieceIntervals = 2;
// How close to an open end (a flat plane, or a plane on which
// cos(RHO - PHI - OMEGA - DELTA) vanishes) the first trial goes, as a
// fraction of the range.
constexpr double kOpenEndMargin = 1e-7;
// The refinement of a maximum stops when its bracket is this narrow,
// relative to RHO.
constexpr double kRhoTolerance = 1e-12;
constexpr int kMaxRefinements = 200;
// How many times an interval whose ends both rise is split in search of a
// maximum between them, and how far below both ends' slopes the cubic
// through them must flatten to be looked into.
constexpr int kHiddenMaximumDepth = 16;
constexpr double kFlatteningRatio = 0.5;
// At most this many trials per search go into looking for hidden maxima.
constexpr int kHiddenTrialBudget = 256;
// A right-hand side within this fraction of the wedge's forces is zero.
constexpr double kZeroRightHandSide = 1e-12;

// A plane through a point of the lowered ground where P has a kink.
struct Kink {
  double rhoDeg;
  PlanePoint<double> point;
  PlaneAt at;
};

TrialForces<double> valuesOf(const TrialForces<Dual>& t) {
  ForceList<double> list;
  for (std::size_t i = 0; i < kForceKinds; ++i) list.f[i] = {t.list.f[i].x.v, t.list.f[i].y.v};
  return {t.P.v,  t.N.v, t.D.v, t.W.v, t.Q.v, t.U.v, t.Fc.v, t.L.v, t.crack.v,
          {t.exit.x.v, t.exit.y.v}, list, t.reference};
}

// The height of the lowered ground at x >= f.xTop.
double loweredGroundAt(const WedgeFrame& f, double x) { return groundHeightAt(f, x) - f.crackDepth; }

// Whether the flattest planes run on to the level ground beyond the last
// point: they leave the ground earlier where the lowered ground comes down
// to the heel's level after they have passed below it (at T for a back
// leaning into the soil, at a dip of the ground), and never pass below it
// where it stays at or below that level.
bool flatPlanesReachTheLevel(const WedgeFrame& f) {
  // Whether the flat plane has passed below the lowered ground: from the
  // start where the heel lies deeper than zc under it (under T for a back
  // leaning into the soil).
  bool below;
  if (f.xTop > 0.0) {
    if (!(loweredVertex(f, 0).y > 0.0)) return false;
    below = true;
  } else {
    below = loweredGroundAt(f, 0.0) > 0.0;
  }
  for (std::size_t i = 1; i < f.ground.size(); ++i) {
    const PlanePoint<double> v = loweredVertex(f, static_cast<int>(i));
    if (v.x <= 0.0) continue;
    if (v.y > 0.0) {
      below = true;
    } else if (below) {
      return false;
    }
  }
  return below;
}

// The kinks strictly inside (lo, hi), ascending; at the same plane, point
// loads (where P jumps) before the ends of distributed loads, and those
// before ground points, each in the order of LoadKinds.
std::vector<Kink> kinksBetween(const WedgeFrame& f, double lo, double hi) {
  std::vector<Kink> kinks;
  const auto add = [&](PlanePoint<double> p, PlaneAt at) {
    if (!(p.y > 0.0)) return;
    const double rho = std::atan2(p.y, p.x) / kRadiansPerDegree;
    if (rho > lo && rho < hi) kinks.push_back({rho, p, at});
  };
  for (const LoadShape shape : {LoadShape::kPoint, LoadShape::kDistributed}) {
    for (std::size_t kind = 0; kind < kLoadKindCount; ++kind) {
      const LoadKindInfo& info = kLoadKindInfo[kind];
      if (info.shape != shape) continue;
      const std::vector<LoadValues>& loads = f.loads.byKind[kind];
      for (std::size_t k = 0; k < loads.size(); ++k) {
        for (std::size_t i = 0; i < info.fieldCount; ++i) {
          const double x = loads[k][i];
          // A load at T is on every wedge: no kink there.
          if (!info.fields[i].position || !(x > f.xTop) || !std::isfinite(x)) continue;
          add({x, loweredGroundAt(f, x)},
              {PlaneSite::kLoad, static_cast<int>(k) + 1, static_cast<LoadKindId>(kind)});
        }
      }
    }
  }
  for (std::size_t i = 0; i < f.ground.size(); ++i) {
    add(loweredVertex(f, static_cast<int>(i)), {PlaneSite::kGround, static_cast<int>(i)});
  }
  std::stable_sort(kinks.begin(), kinks.end(),
                   [](const Kink& a, const Kink& b) { return a.rhoDeg < b.rhoDeg; });
  return kinks;
}

// The point lies on the exit's segment of the lowered ground.
bool onSegment(const WedgeFrame& f, const ExitPlace& place, PlanePoint<double> p) {
  if (place.kind != ExitKind::kOnGround) return false;
  const int n = static_cast<int>(f.ground.size()) - 1;
  const int j = place.segment;
  if (p.x < f.ground[j].x) return false;
  return j == n || p.x <= f.ground[j + 1].x;
}

class Search {
 public:
  // An active frame's search looks for the largest P, a passive frame's
  // for the least: everything below compares and follows sense * P.
  Search(const WedgeFrame& f, ThrustSearchTrace* trace)
      : f_(f), trace_(trace), sense_(f.forces.motion) {}

  // Search only the pieces whose bound (engine/thrust_bound.h) reaches the
  // planes at the pieces' ends.
  void skipHopelessPieces() { prune_ = true; }

  // The trial at rhoDeg with the derivative.
  TrialForces<Dual> trial(const ExitPlace& place, double rhoDeg, double reference) {
    const Dual rad = Dual(rhoDeg, 1.0) * kRadiansPerDegree;
    const TrialForces<Dual> t = evaluateTrial(f_, place, cos(rad), sin(rad), reference);
    note(rhoDeg, t.P.v);
    return t;
  }

  void note(double rhoDeg, double P) {
    if (trace_ != nullptr) trace_->trials.push_back({rhoDeg, P});
  }

  void offer(double P, double rhoDeg, PlaneAt at, const ExitPlace& place,
             const TrialForces<double>& forces) {
    if (sense_ * P > sense_ * best_.P || std::isnan(best_.P)) {
      if (std::isnan(P)) return;
      best_.P = P;
      best_.rhoDeg = rhoDeg;
      best_.at = at;
      best_.exit = place;
      best_.forces = forces;
    }
  }

  // The piece [a, b] of planes, with the kinks at its ends (null for an
  // open end or the range's end).
  void searchPiece(double a, double b, const std::vector<Kink>* atA,
                   const std::vector<Kink>* atB) {
    const double mid = 0.5 * (a + b);
    const double c = std::cos(mid * kRadiansPerDegree), s = std::sin(mid * kRadiansPerDegree);
    double reference;
    const ExitPlace place = placeOf(c, s, &reference);
    if (place.kind == ExitKind::kNoWedge) return;  // pieces end at the planes where that changes
    anyWedge_ = true;

    const double range = hi_ - lo_;
    const int intervals = std::max(
        kMinPieceIntervals, static_cast<int>(std::ceil((b - a) / (range / kRangeIntervals))));
    const double h = (b - a) / intervals;
    // Values and slopes of sense * P, which the search maximises.
    double previousRho = a, previousP = 0.0, previousSlope = 0.0;
    for (int i = 0; i <= intervals; ++i) {
      const double rho = i == intervals ? b : a + i * h;
      const std::vector<Kink>* kinks = i == 0 ? atA : i == intervals ? atB : nullptr;
      const TrialForces<Dual> t = trial(place, rho, reference);
      offerEnd(rho, kinks, place, reference, t);
      const double P = sense_ * t.P.v, slope = sense_ * t.P.d;
      if (i > 0 && previousSlope > 0.0 && slope < 0.0) {
        refine(place, reference, previousRho, previousSlope, rho, slope);
      } else if (i > 0 && previousSlope > 0.0 && slope > 0.0) {
        hiddenMaximum(place, reference, previousRho, previousP, previousSlope, rho, P, slope);
      }
      previousRho = rho;
      previousP = P;
      previousSlope = slope;
    }
  }

  ThrustMaximum run() {
    // D = cos(RHO - pod): the reaction's and the thrust's angles, each
    // turned with the wedge's motion.
    const double pod = sense_ * f_.phiDeg + f_.batterDeg + sense_ * f_.deltaDeg;
    lo_ = 0.0;
    hi_ = 90.0 + f_.batterDeg;
    bool loPole = false, hiPole = false;
    // cos(RHO - PHI - OMEGA - DELTA) > 0 between its zeros at RHO = pod - 90
    // and RHO = pod + 90.
    if (pod - 90.0 >= lo_) {
      lo_ = pod - 90.0;
      loPole = true;
    }
    if (pod + 90.0 <= hi_) {
      hi_ = pod + 90.0;
      hiPole = true;
    }
    // No admissible plane: a passive wedge that no plane can hold (PHI +
    // DELTA reaching 90 + OMEGA) resists without bound.
    if (!(lo_ < hi_)) return unbounded();
    if (loPole ? positiveAtPole(lo_) : growsWithoutBound()) return unbounded();
    if (hiPole && positiveAtPole(hi_)) return unbounded();

    const double margin = kOpenEndMargin * (hi_ - lo_);
    // A kink within the margin of a pole is the pole itself to rounding
    // (the plane through T on a pole along the back): no trial.
    const std::vector<Kink> kinks =
        kinksBetween(f_, loPole ? lo_ + margin : lo_, hiPole ? hi_ - margin : hi_);
    // Each piece runs from one group of kinks at the same plane to the next.
    double a = lo_ + margin;
    const std::vector<bool> worth = prune_ ? worthSearching(kinks, a, hiPole ? hi_ - margin : hi_)
                                           : std::vector<bool>();
    std::size_t piece = 0;
    std::vector<Kink> groupA, groupB;
    std::size_t k = 0;
    bool first = true;
    while (true) {
      groupB.clear();
      double b;
      if (k < kinks.size()) {
        b = kinks[k].rhoDeg;
        while (k < kinks.size() && kinks[k].rhoDeg == b) groupB.push_back(kinks[k++]);
      } else {
        b = hiPole ? hi_ - margin : hi_;
      }
      if (worth.empty() || worth[piece]) {
        searchPiece(a, b, first ? nullptr : &groupA, groupB.empty() ? nullptr : &groupB);
      }
      ++piece;
      if (trace_ != nullptr && !groupB.empty()) trace_->kinksDeg.push_back(b);
      if (groupB.empty()) break;
      groupA.swap(groupB);
      a = b;
      first = false;
    }
    if (!anyWedge_) return noWedge();
    // The limits at the open ends, where they are finite: the flattest
    // plane's, where every flat plane leaves the ground short of the far
    // level, and N'/D' at a pole where the right-hand side vanishes too.
    if (loPole) {
      offerPoleLimit(lo_);
    } else {
      offerFlattestLimit();
    }
    if (hiPole) offerPoleLimit(hi_);
    return best_;
  }

 private:
  ThrustMaximum unbounded() {
    ThrustMaximum m;
    m.unbounded = true;
    return m;
  }

  ThrustMaximum noWedge() {
    ThrustMaximum m;
    m.noWedge = true;
    m.P = 0.0;
    m.exit = {ExitKind::kNoWedge, 0};
    m.forces = {0.0, 0.0, NAN, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, {NAN, NAN}, {}, NAN};
    return m;
  }

  // Which pieces, from `from` to `to` split at each group of kinks, may
  // hold the maximum.
  std::vector<bool> worthSearching(const std::vector<Kink>& kinks, double from, double to) const {
    std::vector<double> ends = {from};
    for (std::size_t i = 0; i < kinks.size(); ++i) {
      if (i == 0 || kinks[i].rhoDeg != kinks[i - 1].rhoDeg) ends.push_back(kinks[i].rhoDeg);
    }
    ends.push_back(to);
    return piecesThatMayHoldTheMaximum(f_, ends);
  }

  void offerFlattestLimit() {
    double reference;
    const ExitPlace place = placeOf(1.0, 0.0, &reference);
    if (place.kind == ExitKind::kNoWedge || !std::isfinite(reference)) return;
    const TrialForces<double> t = evaluateTrial(f_, place, 1.0, 0.0, reference);
    if (!std::isfinite(t.P)) return;
    note(0.0, t.P);
    offer(t.P, 0.0, {}, place, t);
  }

  // At a pole where N vanishes with D (to rounding of the forces), P tends
  // to N'/D'.
  void offerPoleLimit(double rhoDeg) {
    const double c = std::cos(rhoDeg * kRadiansPerDegree), s = std::sin(rhoDeg * kRadiansPerDegree);
    double reference;
    const ExitPlace place = placeOf(c, s, &reference);
    if (place.kind == ExitKind::kNoWedge) return;
    const TrialForces<Dual> t = trial(place, rhoDeg, reference);
    if (!(std::fabs(t.N.v) <= kZeroRightHandSide * rangeForceScale()) || !(t.D.d != 0.0)) return;
    TrialForces<double> limit = valuesOf(t);
    limit.P = t.N.d / t.D.d;
    if (std::isfinite(limit.P)) offer(limit.P, rhoDeg, {}, place, limit);
  }

  // Between a and b P rises at both ends (here and in refine, P and its
  // slopes are sense * P's). A maximum lies between them for
  // certain where P is lower at b than at a: halved until a trial's slope
  // turns negative, then refined. Otherwise one may, where the cubic
  // through the ends' values and slopes rises, falls and rises again, or
  // flattens well below both ends' slopes: the trial where the cubic's
  // slope first vanishes, or is least, is looked at, and each side of it
  // again, a few times at most.
  void hiddenMaximum(const ExitPlace& place, double reference, double a, double Pa,
                     double slopeA, double b, double Pb, double slopeB, int depth = 0) {
    if (depth >= kHiddenMaximumDepth || hiddenTrials_ >= kHiddenTrialBudget) return;
    double t;
    if (Pa > Pb) {
      t = 0.5;
    } else {
      const double h = b - a, m0 = slopeA * h, m1 = slopeB * h;
      // The cubic's slope over t in [0, 1]: A t^2 + B t + m0.
      const double A = 6.0 * (Pa - Pb) + 3.0 * (m0 + m1);
      const double B = -6.0 * (Pa - Pb) - 4.0 * m0 - 2.0 * m1;
      if (!(A > 0.0)) return;  // the cubic's slope is least at an end
      const double disc = B * B - 4.0 * A * m0;
      const double least = m0 - B * B / (4.0 * A);  // the cubic's least slope
      if (disc > 0.0) {
        t = (-B - std::sqrt(disc)) / (2.0 * A);
      } else if (least < kFlatteningRatio * std::min(m0, m1)) {
        t = -B / (2.0 * A);
      } else {
        return;
      }
      if (!(t > 0.0 && t < 1.0)) return;
    }
    const double x = a + t * (b - a);
    ++hiddenTrials_;
    const TrialForces<Dual> at = trial(place, x, reference);
    offer(at.P.v, x, {}, place, valuesOf(at));
    const double P = sense_ * at.P.v, slope = sense_ * at.P.d;
    if (slope < 0.0) {
      refine(place, reference, a, slopeA, x, slope);
    } else if (slope > 0.0) {
      hiddenMaximum(place, reference, a, Pa, slopeA, x, P, slope, depth + 1);
      hiddenMaximum(place, reference, x, P, slope, b, Pb, slopeB, depth + 1);
    }
  }

  bool growsWithoutBound() const {
    const FlatPlaneGrowth g = flatPlaneGrowth(f_);
    return sense_ * g.perLength > kZeroRightHandSide * g.scale;
  }

  // The right-hand side at the pole is positive beyond rounding: measured
  // against the forces of the trial halfway across the range, since at a
  // pole on the back itself the wedge and its forces vanish.
  bool positiveAtPole(double rhoDeg) {
    const TrialForces<double> pole = plainTrial(rhoDeg);
    return sense_ * pole.N > kZeroRightHandSide * rangeForceScale();
  }

  // The trial at rhoDeg, without the derivative.
  TrialForces<double> plainTrial(double rhoDeg) {
    const double c = std::cos(rhoDeg * kRadiansPerDegree), s = std::sin(rhoDeg * kRadiansPerDegree);
    double reference;
    const ExitPlace place = placeOf(c, s, &reference);
    return evaluateTrial(f_, place, c, s, reference);
  }

  // Where the plane of direction (c, s) leaves the ground, and the exit's
  // x, which decides the loads of its smooth piece (0 without a wedge).
  ExitPlace placeOf(double c, double s, double* reference) const {
    const ExitPlace place = findExit(f_, c, s);
    *reference =
        place.kind == ExitKind::kNoWedge ? 0.0 : evaluateTrial(f_, place, c, s, INFINITY).exit.x;
    return place;
  }

  // The sum of the forces on the wedge halfway across the range: what a
  // right-hand side at a pole, where the wedge vanishes, is measured by.
  double rangeForceScale() {
    const TrialForces<double> middle = plainTrial(0.5 * (lo_ + hi_));
    return std::isnan(middle.W) ? 0.0 : forceSize(middle.list);
  }

  // A grid trial; at a kink the plane through the kink's point, when that
  // point is on this piece's segment, with the loads of this piece's side
  // (reference).
  void offerEnd(double rho, const std::vector<Kink>* kinks, const ExitPlace& place,
                double reference, const TrialForces<Dual>& t) {
    if (kinks == nullptr) {
      offer(t.P.v, rho, {}, place, valuesOf(t));
      return;
    }
    for (const Kink& k : *kinks) {
      if (onSegment(f_, place, k.point)) {
        const TrialForces<double> exact = evaluateTrialThrough(f_, place, k.point, reference);
        note(rho, exact.P);
        PlaneAt at = k.at;
        at.outside = at.site == PlaneSite::kLoad &&
                     kLoadKindInfo[at.kind].shape == LoadShape::kPoint && reference < k.point.x;
        offer(exact.P, rho, at, place, exact);
        return;
      }
    }
    // The plane touches the kink's point and leaves the ground beyond it.
    offer(t.P.v, rho, kinks->front().at, place, valuesOf(t));
  }

  // The maximum between a (rising) and b (falling): regula falsi on the
  // slope with the Illinois modification, to kRhoTolerance. Only the last
  // trial is offered: near the maximum P is flat to rounding, and the
  // largest P of the trials there need not be the one closest to it.
  void refine(const ExitPlace& place, double reference, double a, double slopeA, double b,
              double slopeB) {
    int side = 0;
    double x = NAN;
    TrialForces<Dual> t{};
    for (int i = 0; i < kMaxRefinements; ++i) {
      if (b - a <= kRhoTolerance * std::max(std::fabs(a), std::fabs(b))) break;
      x = b - slopeB * ((b - a) / (slopeB - slopeA));
      if (!(x > a && x < b)) x = 0.5 * (a + b);
      t = trial(place, x, reference);
      const double slope = sense_ * t.P.d;
      if (!(slope != 0.0)) break;  // zero, or NaN
      if (slope > 0.0) {
        a = x;
        slopeA = slope;
        if (side == -1) slopeB *= 0.5;
        side = -1;
      } else {
        b = x;
        slopeB = slope;
        if (side == 1) slopeA *= 0.5;
        side = 1;
      }
    }
    if (!std::isnan(x)) offer(t.P.v, x, {}, place, valuesOf(t));
  }

  const WedgeFrame& f_;
  ThrustSearchTrace* trace_;
  double sense_;  // +1: the largest P (active); -1: the least (passive)
  double lo_ = 0.0, hi_ = 0.0;
  bool anyWedge_ = false;
  bool prune_ = false;
  int hiddenTrials_ = 0;  // trials spent looking for hidden maxima
  ThrustMaximum best_;
};

}  // namespace

FlatPlaneGrowth flatPlaneGrowth(const WedgeFrame& f) {
  const double top = f.ground.back().y;
  const double h = top - f.crackDepth;
  if (!(h > 0.0) || !flatPlanesReachTheLevel(f)) return {-INFINITY, 0.0};
  // Per unit of the exit's distance: the wedge's area, its part below the
  // table, and the pore force.
  const double area = top - 0.5 * h;
  double below = 0.0, pore = 0.0;
  if (f.hasWater && f.waterLevel > 0.0) {
    const double w = f.waterLevel;
    if (w <= h) {
      below = w * w / (2.0 * h);
      pore = f.gammaW * (w * w / (2.0 * h));
    } else {
      below = w - 0.5 * h;
      pore = f.gammaW * (w - 0.5 * h);
    }
  }
  double weight = f.hasWater ? soilWeight(area, below, f.gamma, f.gammaSat) : f.gamma * area;
  if (!f.levels.empty()) {
    weight = f.gammaTop * area;
    for (const WedgeFrame::WeightLevel& l : f.levels) {
      const double w = std::min(l.level, top);  // the whole wedge lies below a level above it
      weight += l.jump * (w <= h ? w * w / (2.0 * h) : w - 0.5 * h);
    }
  }
  double load = f.loads.surcharge;
  forEachLoadKind([&]<class K>() {
    for (const LoadValues& l : f.loads.byKind[K::kId]) K::addFarLoad(l, &load);
  });
  // The forces that grow with the wedge, per unit of its length, on the
  // flat plane (1, 0); adhesion and the water on the back and in the crack
  // stay as they are.
  ForceConstants growing = f.forces;
  growing.adhesionForce = 0.0;
  growing.backWater = 0.0;
  ForceList<double> perLength =
      wedgeForces(growing, WedgeMeasures<double>{weight, load, 1.0, pore, 0.0}, 1.0, 0.0);
  const Balance<double> b = balanceOf(growing, &perLength, 1.0, 0.0);
  return {b.N, b.scale};
}

ThrustMaximum maximumThrust(const WedgeFrame& f, ThrustSearchTrace* trace) {
  return Search(f, trace).run();
}

ThrustMaximum prunedMaximumThrust(const WedgeFrame& f) {
  Search search(f, nullptr);
  // The bound is an upper one: it can only skip pieces in a search for
  // the largest P (an active frame), never for the least.
  if (f.forces.motion > 0.0) search.skipHopelessPieces();
  return search.run();
}
