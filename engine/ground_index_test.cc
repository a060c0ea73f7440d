// The frame's index against the walks it replaces: the exit found by
// bisection against a walk point by point, the outline's area from the
// frame's prefix against the walk over the whole outline (the very same
// double), and the loads from sorted ends and prefix sums against the
// plain sum.
#include "engine/ground_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/exit_walk_test_support.h"
#include "engine/trial_wedge.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

class Random {
 public:
  explicit Random(unsigned seed) : engine_(seed) {}
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(engine_); }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937_64 engine_;
};

// A section with a ground that rises and falls at random, T left or right
// of the heel, a crack that may reach below the heel, and water.
GeneralSection randomSection(Random& r) {
  GeneralSection s;
  s.height = r.uniform(2, 10);
  s.batterDeg = r.uniform(-35, 35);
  s.gamma = 18;
  s.phiDeg = 30;
  double x = -s.height * std::tan(s.batterDeg * kDeg) + r.uniform(0.01, 1);
  for (int i = 1 + r.below(60); i > 0; --i) {
    s.ground.push_back({x, r.uniform(0.2, 2.0) * s.height});
    x += r.uniform(0.01, 2);
  }
  if (r.below(3) > 0) {
    s.crack = CrackRule::kDepth;
    s.crackDepth = r.uniform(0, 1.5) * s.height;
  }
  if (r.below(2) > 0) {
    s.hasWater = true;
    s.water = {r.uniform(-0.5, 1.0) * s.height, 20, 9.81, r.below(2) > 0};
  }
  return s;
}

// The frame of a random heel of a random section.
WedgeFrame randomFrame(Random& r) {
  const GeneralSection s = randomSection(r);
  return makeWedgeFrame(s, r.uniform(0.1, 1.0) * s.height, sectionCrackDepth(s));
}

// Planes across the range, and the planes through every lowered ground
// point, both as the point's own direction and as the cosine and sine of
// its angle: the ties where a point lies on the plane to rounding.
std::vector<double> planeAngles(Random& r, const WedgeFrame& f, int count) {
  std::vector<double> rho;
  for (int i = 0; i < count; ++i) rho.push_back(r.uniform(0, 90 + f.batterDeg) * kDeg);
  for (std::size_t i = 0; i < f.ground.size(); ++i) {
    const PlanePoint<double> v = loweredVertex(f, static_cast<int>(i));
    rho.push_back(std::atan2(v.y, v.x));
  }
  return rho;
}

struct Direction {
  double c, s;
};

std::vector<Direction> planes(Random& r, const WedgeFrame& f, int count) {
  std::vector<Direction> out;
  for (const double rho : planeAngles(r, f, count)) out.push_back({std::cos(rho), std::sin(rho)});
  for (std::size_t i = 0; i < f.ground.size(); ++i) {
    const PlanePoint<double> v = loweredVertex(f, static_cast<int>(i));
    const double length = std::hypot(v.x, v.y);
    out.push_back({v.x / length, v.y / length});
  }
  std::vector<Direction> inRange;
  for (const Direction& d : out) {
    const double rho = std::atan2(d.s, d.c) / kDeg;
    if (rho > 0 && rho < 90 + f.batterDeg) inRange.push_back(d);
  }
  return inRange;
}

TEST(GroundIndexTest, ExitSearchAgreesWithAWalkOnRandomGrounds) {
  Random r(20261215);
  int ties = 0, cracked = 0, leftward = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const WedgeFrame f = randomFrame(r);
    for (const Direction& d : planes(r, f, 30)) {
      const ExitPlace expected = walk::findExit(f, d.c, d.s);
      ASSERT_EQ(findExit(f, d.c, d.s), expected)
          << "frame " << frame << ", plane (" << d.c << ", " << d.s << ")";
      leftward += d.c < 0 && expected.kind == ExitKind::kOnGround;
      cracked += expected.kind == ExitKind::kNoWedge;
    }
    for (std::size_t i = 0; i < f.ground.size(); ++i) {
      const PlanePoint<double> v = loweredVertex(f, static_cast<int>(i));
      ties += v.x * std::sin(std::atan2(v.y, v.x)) == v.y * std::cos(std::atan2(v.y, v.x));
      for (const double x : {v.x, std::nextafter(v.x, -INFINITY), v.x + 0.37}) {
        ASSERT_EQ(lastVertexAtOrBefore(f, x), walk::lastVertexAtOrBefore(f, x)) << x;
      }
    }
  }
  // The random grounds reach every kind of search, and exact ties.
  EXPECT_GT(ties, 100);
  EXPECT_GT(cracked, 100);
  EXPECT_GT(leftward, 100);
}

TEST(GroundIndexTest, FirstAndLastKeyPastABound) {
  const std::vector<double> keys = {3, 1, NAN, 4, 1, 5, 9, 2, 6};
  const RangeExtremes tree(keys);
  for (int from = 0; from <= 9; ++from) {
    for (const double bound : {0.0, 1.0, 2.5, 5.0, 9.0, 10.0}) {
      int atMost = 9, atLeast = 9, last = -1;
      for (int i = 8; i >= from; --i) {
        if (keys[i] <= bound) atMost = i;
        if (keys[i] >= bound) atLeast = i;
      }
      for (int i = 0; i <= std::min(from, 8); ++i) {
        if (keys[i] >= bound) last = i;
      }
      EXPECT_EQ(tree.firstAtMost(from, bound), atMost) << from << " " << bound;
      EXPECT_EQ(tree.firstAtLeast(from, bound), atLeast) << from << " " << bound;
      EXPECT_EQ(tree.lastAtLeast(from, bound), last) << from << " " << bound;
    }
  }
}

TEST(GroundIndexTest, ADifferenceOfPrefixSumsKeepsWhatALargeTermWouldRoundAway) {
  // Between two prefixes lies 3.25 + 1.5: a plain running sum loses both
  // to the 1e17 before them.
  std::vector<CompensatedSum> sums(1);
  for (const double term : {1e17, 3.25, 1.5, -1e17, 0.125}) {
    sums.push_back(sums.back());
    sums.back().add(term);
  }
  EXPECT_EQ(difference(sums[3], sums[1]), 4.75);
  EXPECT_EQ(difference(sums[5], sums[0]), 4.875);
  EXPECT_EQ(sums[5].value(), 4.875);
}

// The weight of the trial as the walk over its whole outline gives it.
template <class T>
T walkedWeight(const WedgeFrame& f, const ExitPlace& place, PlanePoint<T> exit) {
  std::vector<PlanePoint<T>> outline = {{T(0.0), T(0.0)}};
  const int last = place.kind == ExitKind::kOnGround ? place.segment : 0;
  for (int i = 0; i <= last; ++i) outline.push_back({T(f.ground[i].x), T(f.ground[i].y)});
  if (place.kind == ExitKind::kOnGround) {
    outline.push_back({exit.x, exit.y + f.crackDepth});
  } else {
    outline.push_back({T(f.ground[0].x), T(f.ground[0].y)});
  }
  outline.push_back(exit);
  const T area = -polygonArea(outline.data(), outline.size());
  if (!f.hasWater) return f.gamma * area;
  const T below = -polygonAreaBelow(outline.data(), outline.size(), f.waterLevel);
  return soilWeight(area, below, f.gamma, f.gammaSat);
}

TEST(GroundIndexTest, AreaFromThePrefixIsTheWalkedDouble) {
  Random r(7);
  int trials = 0, wet = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const WedgeFrame f = randomFrame(r);
    for (const double rho : planeAngles(r, f, 20)) {
      if (!(rho > 0 && rho < (90 + f.batterDeg) * kDeg)) continue;
      const ExitPlace place = findExit(f, std::cos(rho), std::sin(rho));
      if (place.kind == ExitKind::kNoWedge) continue;
      const TrialForces<double> t = evaluateTrial(f, place, std::cos(rho), std::sin(rho), INFINITY);
      ASSERT_EQ(t.W, walkedWeight(f, place, t.exit)) << "frame " << frame << ", rho " << rho;
      const Dual angle(rho, 1.0);
      const TrialForces<Dual> d = evaluateTrial(f, place, cos(angle), sin(angle), INFINITY);
      const Dual walked = walkedWeight(f, place, d.exit);
      ASSERT_EQ(d.W.v, walked.v) << "frame " << frame << ", rho " << rho;
      ASSERT_EQ(d.W.d, walked.d) << "frame " << frame << ", rho " << rho;
      ++trials;
      wet += f.hasWater && f.waterLevel > 0;
    }
  }
  EXPECT_GT(trials, 2000);
  EXPECT_GT(wet, 500);
}

// Strips that overlap, start behind T, end at T or open to infinity, line
// loads in front of T, at T and beyond, and trapezoids rising and falling,
// straddling T, ending at it or of no length.
SurfaceLoads randomLoads(Random& r, int count, double xTop) {
  SurfaceLoads loads;
  loads.surcharge = r.uniform(0, 10);
  for (int i = 0; i < count; ++i) {
    const double from = xTop + r.uniform(-3, 20);
    const int kind = r.below(8);
    const double to = kind == 0 ? INFINITY : kind == 1 ? xTop : from + r.uniform(0, 6);
    loads.byKind[kStripLoad].push_back({kind == 1 ? xTop - 2 : from, to, r.uniform(0, 50)});
    loads.byKind[kLineLoad].push_back(
        {r.below(8) == 0 ? xTop : xTop + r.uniform(-2, 20), r.uniform(0, 80)});
    const double start = xTop + r.uniform(-3, 20);
    const int shape = r.below(8);
    const double end = shape == 0 ? start : shape == 1 ? xTop : start + r.uniform(0, 6);
    loads.byKind[kTrapezoidLoad].push_back(
        {shape == 1 ? xTop - 2 : start, end, r.uniform(0, 50), r.uniform(0, 50)});
  }
  return loads;
}

TEST(GroundIndexTest, LoadsFromTheIndexAreThePlainSum) {
  Random r(11);
  for (const int count : {3, static_cast<int>(kDirectLoads) + 1, 200}) {
    SCOPED_TRACE(count);
    for (int round = 0; round < 200; ++round) {
      const double xTop = r.uniform(-3, 3);
      const SurfaceLoads loads = randomLoads(r, count, xTop);
      const LoadIndex index = indexLoads(loads, xTop);
      // References anywhere, and on every strip end and line load.
      std::vector<double> references = {xTop, INFINITY, xTop - 1};
      for (int i = 0; i < 10; ++i) references.push_back(xTop + r.uniform(0, 25));
      for (std::size_t k = 0; k < kLoadKindCount; ++k) {
        for (const LoadValues& l : loads.byKind[k]) {
          for (std::size_t i = 0; i < kLoadKindInfo[k].fieldCount; ++i) {
            if (kLoadKindInfo[k].fields[i].position) references.push_back(l[i]);
          }
        }
      }
      for (const double reference : references) {
        const double exit = std::isfinite(reference) ? reference + r.uniform(-1e-9, 1e-9) : 30.0;
        const Dual plain = surfaceLoad(loads, xTop, Dual(exit, 1.0), reference);
        const Dual indexed = indexedSurfaceLoad(loads, index, xTop, Dual(exit, 1.0), reference);
        if (count <= static_cast<int>(kDirectLoads)) {
          // Few loads: summed in their order, the very same double.
          ASSERT_EQ(indexed.v, plain.v) << reference;
          ASSERT_EQ(indexed.d, plain.d) << reference;
        } else {
          // The same loads in another order: the same to rounding of
          // their sizes.
          double size = loads.surcharge * std::fabs(exit - xTop), slope = loads.surcharge;
          for (const LoadValues& s : loads.byKind[kStripLoad]) {
            const double from = s[StripKind::kFrom], to = s[StripKind::kTo], q = s[StripKind::kQ];
            size += q * (std::fabs(exit) + std::fabs(from) + (std::isfinite(to) ? std::fabs(to) : 0));
            slope += q;
          }
          for (const LoadValues& l : loads.byKind[kLineLoad]) size += l[LineKind::kQ];
          // A trapezoid's load from its start to the exit, summed as a
          // polynomial in the exit: to rounding of its terms' sizes.
          for (const LoadValues& t : loads.byKind[kTrapezoidLoad]) {
            const double from = t[TrapezoidKind::kFrom], to = t[TrapezoidKind::kTo];
            const double q0 = t[TrapezoidKind::kQFrom], q1 = t[TrapezoidKind::kQTo];
            const double rise = to > from ? std::fabs(q1 - q0) / (to - from) : 0.0;
            const double reach = std::fabs(exit) + std::fabs(from) + std::fabs(to);
            size += (q0 + q1) * reach + rise * reach * reach;
            slope += q0 + q1 + rise * reach;
          }
          ASSERT_NEAR(indexed.v, plain.v, 1e-14 * size) << reference;
          ASSERT_NEAR(indexed.d, plain.d, 1e-14 * slope) << reference;
        }
      }
    }
  }
}

}  // namespace
