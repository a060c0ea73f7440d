#include "engine/thrust_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/reference_trial_test_support.h"
#include "engine/test_section.h"
#include "engine/thrust_maximum.h"

namespace {

constexpr double kDeg = kRadiansPerDegree;

// A ground of k points over 20 m: a swell with a scatter of +-`scatter`,
// the jagged profile of a dense survey.
std::vector<GroundPoint> surveyed(int k, double H, double scatter) {
  std::vector<GroundPoint> g;
  unsigned seed = 777;
  for (int i = 0; i < k; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = 0.4 + 20.0 * i / k;
    const double noise = scatter * (static_cast<double>((seed >> 16) % 1000) / 500.0 - 1.0);
    g.push_back({x, H + 1.0 + 0.7 * std::sin(0.5 * x) + noise});
  }
  return g;
}

struct Wall {
  const char* name;
  GeneralSection section;
};

// Walls with every term of the balance, on grounds of many points.
std::vector<Wall> walls() {
  std::vector<Wall> w;
  {
    GeneralSection s = baseSection(6, 28, 15);
    s.ground = surveyed(60, 6, 0.05);
    s.cohesion = 5;
    s.crack = CrackRule::kRankine;
    s.hasWater = true;
    s.water = {3, 20, 9.81, true};
    s.kh = 0.1;
    s.loads[kStripLoad] = {{4, INFINITY, 10}, {1, 3, 25}};
    s.loads[kLineLoad] = {{5, 40}, {2.5, 15}};
    w.push_back({"crack full of water, strips, line loads, kh", s});
  }
  {
    GeneralSection s = baseSection(8, 34, 20);
    s.ground = surveyed(40, 8, 0.2);
    s.adhesion = 12;
    s.cohesion = 3;
    s.batterDeg = 12;
    s.kh = -0.08;
    s.kv = 0.1;
    s.surcharge = 12;
    s.loadInertia = true;
    s.loads[kTrapezoidLoad] = {{1, 6, 0, 30}, {3, 9, 20, 5}};
    w.push_back({"adhesion, overhanging back, load inertia, trapezoids, kv", s});
  }
  {
    // The thrust turned far from the plane's reaction (D small and quickly
    // changing over the flattest planes), the table high, the soil heavy
    // below it.
    GeneralSection s = baseSection(7, 40, 25);
    s.batterDeg = 18;
    s.ground = surveyed(30, 7, 0.1);
    s.hasWater = true;
    s.water = {6.5, 23, 9.81, false};
    s.kh = 0.2;
    w.push_back({"thrust turned far, high table", s});
  }
  {
    // A table near the top of a low-friction backfill: over the flattest
    // planes the pore force on the longest plane is most of the bound.
    GeneralSection s = baseSection(8.049, 16.16, 0.727);
    s.batterDeg = 3.185;
    s.gamma = 16.78;
    s.ground = {{1.226, 8.099}, {5.855, 8.372}};
    s.hasWater = true;
    s.water = {7.983, 18.37, 9.81, false};
    s.kh = 0.2;
    w.push_back({"table near the top, flat planes", s});
  }
  {
    GeneralSection s = baseSection(5, 24, -8);
    s.ground = surveyed(80, 5, 0.02);
    s.hasWater = true;
    s.water = {4.5, 21, 9.81, false};
    s.kh = 0.25;
    s.loads[kLineLoad] = {{1.5, 60}};
    w.push_back({"water table near the top, strong kh, negative delta", s});
  }
  return w;
}

// Walls of every term drawn at random (a fixed seed): grounds of 10 to 200
// points, strips and line loads, water, cohesion, seismic coefficients,
// battered backs.
std::vector<Wall> randomWalls(int count) {
  std::vector<Wall> w;
  unsigned seed = 4242;
  const auto uniform = [&](double lo, double hi) {
    seed = seed * 1103515245u + 12345u;
    return lo + (hi - lo) * static_cast<double>((seed >> 8) % 1000000) / 1e6;
  };
  for (int i = 0; i < count; ++i) {
    GeneralSection s = baseSection(uniform(3, 10), uniform(20, 40), 0);
    s.deltaDeg = uniform(-0.5, 1.0) * s.phiDeg;
    s.batterDeg = uniform(-5, 20);
    s.ground = surveyed(static_cast<int>(uniform(10, 200)), s.height, uniform(0, 0.3));
    if (uniform(0, 1) < 0.5) s.kh = uniform(-0.05, 0.25);
    if (uniform(0, 1) < 0.3) s.kv = uniform(-0.1, 0.1);
    if (uniform(0, 1) < 0.4) {
      s.cohesion = uniform(1, 10);
      s.crack = CrackRule::kRankine;
    }
    if (uniform(0, 1) < 0.3) s.adhesion = uniform(1, 10);
    s.loadInertia = uniform(0, 1) < 0.3;
    s.surcharge = uniform(0, 1) < 0.3 ? uniform(1, 20) : 0.0;
    for (int k = static_cast<int>(uniform(0, 4)); k > 0; --k) {
      const double from = uniform(0, 12);
      s.loads[kStripLoad].push_back({from, uniform(0, 1) < 0.3 ? INFINITY : from + uniform(1, 6),
                                     uniform(2, 30)});
    }
    for (int k = static_cast<int>(uniform(0, 4)); k > 0; --k) {
      s.loads[kLineLoad].push_back({uniform(0.5, 12), uniform(5, 80)});
    }
    if (uniform(0, 1) < 0.4) {
      s.hasWater = true;
      s.water = {uniform(0, 0.9) * s.height, 20, 9.81, uniform(0, 1) < 0.5};
    }
    w.push_back({"random", s});
  }
  return w;
}

// Over each range of planes the bound holds every plane's P as the
// reference trial (an independent force polygon) gives it, and over a
// range a hair wide it lies within a hair of that P: a term taken at the
// wrong end of its range, or dropped, shows in one or the other.
TEST(ThrustBoundTest, HoldsEveryPlaneOfItsRangeAndClosesOnANarrowOne) {
  static const double kWidthsDeg[] = {1e-6, 0.05, 0.7, 4, 25};
  std::vector<Wall> all = walls();
  for (const Wall& w : randomWalls(6)) all.push_back(w);
  for (const Wall& wall : all) {
    SCOPED_TRACE(wall.name);
    const GeneralSection& s = wall.section;
    const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
    const reference::Wall ref = reference::readWall(s);
    int bounded = 0;
    for (const double width : kWidthsDeg) {
      for (double lo = 0.5; lo + width < 89.5; lo += 2.9) {
        const double hi = lo + width;
        const ThrustBound b = thrustUpperBound(f, lo, hi);
        if (!std::isfinite(b.P)) continue;
        ++bounded;
        double most = -INFINITY;
        for (int i = 0; i <= 40; ++i) {
          const double rho = (lo + (hi - lo) * i / 40.0) * kDeg;
          const reference::Trial t = reference::trialAt(ref, rho, reference::configAt(ref, rho));
          if (!t.hasWedge) continue;
          most = std::max(most, t.P);
          EXPECT_LE(t.P, b.P + 1e-9 * b.scale) << "[" << lo << ", " << hi << "] at " << rho / kDeg;
        }
        if (width < 1e-5 && std::isfinite(most)) {
          EXPECT_LE(b.P - most, 1e-6 * b.scale) << "[" << lo << ", " << hi << "]";
        }
      }
    }
    if (std::string(wall.name) != "random") {
      EXPECT_GT(bounded, 40);  // the bound applies to these walls' planes below 90 degrees
    }
  }
}

TEST(ThrustBoundTest, SineOverARangeHoldsItsCrestsAndTroughs) {
  // Ranges with a crest, a trough, both, neither, an end on one, in every
  // turn: the range holds sin at every point of a fine grid, and is no
  // wider than the grid's extremes (the ends' values where none is inside).
  static const double kRanges[][2] = {{0.2, 1.4}, {1.4, 1.8}, {-1.8, -1.3}, {-2, 2},
                                      {2.0, 4.0}, {1.5707963267948966, 2.5}, {-0.3, 0.3},
                                      {7.6, 8.1}, {-11.2, -10.8}, {3.1, 6.3}};
  for (const auto& r : kRanges) {
    const SineRange range = sineOver(r[0], r[1]);
    double least = INFINITY, most = -INFINITY;
    for (int i = 0; i <= 100000; ++i) {
      const double x = r[0] + (r[1] - r[0]) * i / 100000.0;
      least = std::min(least, std::sin(x));
      most = std::max(most, std::sin(x));
    }
    EXPECT_LE(range.lo, least) << r[0] << " " << r[1];
    EXPECT_GE(range.hi, most) << r[0] << " " << r[1];
    EXPECT_GT(range.lo, least - 1e-9) << r[0] << " " << r[1];
    EXPECT_LT(range.hi, most + 1e-9) << r[0] << " " << r[1];
  }
}

// Where the heel lies under the crack, or the back leans into the soil,
// a flatter plane's wedge need not hold a steeper one's: no bound.
TEST(ThrustBoundTest, NoBoundWhereWedgesNeedNotGrowAsThePlaneFlattens) {
  GeneralSection leaning = baseSection(6, 30, 10);
  leaning.batterDeg = -10;
  leaning.ground = {{2, 7}, {8, 7}};
  // The crack reaches a little below the heel; the rising ground gives the
  // flat planes a wedge.
  GeneralSection cracked = baseSection(6, 30, 10);
  cracked.ground = {{2, 7}, {8, 9}};
  cracked.crack = CrackRule::kDepth;
  cracked.crackDepth = 6.2;
  static const struct {
    const char* name;
    const GeneralSection* section;
  } cases[] = {{"back leaning into the soil", &leaning}, {"heel under the crack", &cracked}};
  for (const auto& c : cases) {
    const GeneralSection& s = *c.section;
    const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
    ASSERT_TRUE(std::isfinite(maximumThrust(f, nullptr).P)) << c.name;
    EXPECT_EQ(thrustUpperBound(f, 12, 14).P, INFINITY) << c.name;
  }
  // Nor at or past 90 degrees, where a plane runs over the heel.
  GeneralSection plain = baseSection(6, 30, 10);
  const WedgeFrame f = makeWedgeFrame(plain, plain.height, 0.0);
  EXPECT_TRUE(std::isfinite(thrustUpperBound(f, 80, 89).P));
  EXPECT_EQ(thrustUpperBound(f, 80, 90).P, INFINITY);
}

// The search that skips the hopeless pieces finds the very maximum of the
// full search, at the wall's heel and at heels up the back, and skips most
// of the pieces of a dense ground.
TEST(ThrustBoundTest, SkippingHopelessPiecesFindsTheSameMaximum) {
  int index = 0;
  for (const Wall& wall : randomWalls(60)) {
    SCOPED_TRACE(index++);
    const GeneralSection& s = wall.section;
    const double zc = sectionCrackDepth(s);
    for (const double share : {1.0, 0.7, 0.4}) {
      const WedgeFrame f = makeWedgeFrame(s, share * s.height, zc);
      const ThrustMaximum full = maximumThrust(f, nullptr);
      const ThrustMaximum pruned = prunedMaximumThrust(f);
      ASSERT_EQ(pruned.unbounded, full.unbounded);
      if (full.unbounded) continue;
      EXPECT_EQ(pruned.P, full.P) << share;
      EXPECT_EQ(pruned.rhoDeg, full.rhoDeg) << share;
      EXPECT_EQ(pruned.at, full.at) << share;
      EXPECT_EQ(pruned.exit, full.exit) << share;
    }
  }
  for (const Wall& wall : walls()) {
    SCOPED_TRACE(wall.name);
    const GeneralSection& s = wall.section;
    const double zc = sectionCrackDepth(s);
    for (const double share : {1.0, 0.83, 0.61, 0.37}) {
      const WedgeFrame f = makeWedgeFrame(s, share * s.height, zc);
      const ThrustMaximum full = maximumThrust(f, nullptr);
      const ThrustMaximum pruned = prunedMaximumThrust(f);
      ASSERT_EQ(pruned.unbounded, full.unbounded);
      if (full.unbounded) continue;
      EXPECT_EQ(pruned.P, full.P) << share;
      EXPECT_EQ(pruned.rhoDeg, full.rhoDeg) << share;
      EXPECT_EQ(pruned.at, full.at) << share;
      EXPECT_EQ(pruned.exit, full.exit) << share;
      EXPECT_EQ(pruned.forces.W, full.forces.W) << share;
    }
    const WedgeFrame f = makeWedgeFrame(s, s.height, zc);
    std::vector<double> ends;
    for (int i = 0; i <= 300; ++i) ends.push_back(0.5 + 88.0 * i / 300);
    const std::vector<bool> kept = piecesThatMayHoldTheMaximum(f, ends);
    int count = 0;
    for (const bool k : kept) count += k;
    EXPECT_LT(count, 60);
    EXPECT_GT(count, 0);
  }
}

}  // namespace
