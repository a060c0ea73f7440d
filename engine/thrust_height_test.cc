#include "engine/thrust_height.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/test_section.h"
#include "engine/wall_solution.h"

namespace {

// Two generated walls whose line load makes the critical plane of the top
// s leave the interior of the first ground segment for a plane inside the
// second that holds over a hundredth of a metre only, and then the plane
// below the load: the middle branch lies between the switch and the next
// interval's first node.
GeneralSection lineLoadWall() {
  GeneralSection s = baseSection(4.569, 29.61, 8.93);
  s.gamma = 18.28;
  s.ground = {{1.774, 4.783}, {9.160, 4.921}};
  s.loads[kStripLoad] = {{9.160, INFINITY, 4.32}};
  s.loads[kLineLoad] = {{3.496, 57.28}};
  return s;
}

GeneralSection seismicLineLoadWall() {
  GeneralSection s = baseSection(5.866, 30.99, 3.93);
  s.gamma = 17.55;
  s.kh = 0.110;
  s.ground = {{2.268, 6.157}, {9.570, 6.221}};
  s.loads[kStripLoad] = {{9.570, INFINITY, 1.58}};
  s.loads[kLineLoad] = {{3.799, 47.67}};
  return s;
}

// Overlapping strips on one long segment of ground: the pieces of the
// segment between their ends carry different loads, and the critical
// plane moves from piece to piece.
GeneralSection stripsWall(int k) {
  GeneralSection s = baseSection(6, 28, 15);
  s.cohesion = 5;
  s.crack = CrackRule::kRankine;
  s.ground = {{3, 7.5}, {12, 7.5}};
  s.hasWater = true;
  s.water = {3, 20, 9.81, true};
  s.kh = 0.1;
  for (int i = 0; i < k; ++i) {
    const double from = 0.5 + 30.0 * i / k;
    s.loads[kStripLoad].push_back({from, from + 2.0 + 0.5 * (i % 7), 5.0 + i % 5});
  }
  return s;
}

// A surveyed ground of k points with a scatter: the critical plane moves
// from point to point and through the pieces between them.
GeneralSection jaggedWall(int k) {
  GeneralSection s = baseSection(6, 30, 20);
  s.kh = 0.05;
  unsigned seed = 99;
  for (int i = 0; i < k; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = 0.3 + 15.0 * i / k;
    const double noise = static_cast<double>((seed >> 16) % 1000) / 1000.0 - 0.5;
    s.ground.push_back({x, 6.5 + 0.5 * std::sin(0.6 * x) + 0.05 * noise});
  }
  return s;
}

// The integration as far as it goes: every switch to the narrowest
// bracket, a tolerance a thousand times finer, no budget.
YbarLimits reference() {
  YbarLimits tight;
  tight.tolerance = 1e-12;
  tight.sampleBudget = 100000000;
  tight.switchShare = 0.0;
  tight.narrowest = 1e-9;
  return tight;
}

TEST(ThrustHeightTest, FindsABranchBetweenASwitchAndTheNextNode) {
  // The references are the midpoint rule over 400,000 tops of
  // horizontalThrustOfTop (200,000 give the same to 4e-12).
  static const struct {
    const char* name;
    GeneralSection section;
    double ybar;
  } cases[] = {
      {"line load", lineLoadWall(), 1.438343383501},
      {"line load, kh", seismicLineLoadWall(), 1.999685267076},
  };
  for (const auto& c : cases) {
    const WallSolution w = solveWall(c.section, nullptr);
    EXPECT_NEAR(w.ybar, c.ybar, kYbarTolerance * c.section.height) << c.name;
    EXPECT_LE(w.ybarError, kYbarTolerance * c.section.height) << c.name;
  }
}

// Each switch is located closely enough that YBAR is what the integration
// gives when it locates every switch to the narrowest bracket at a far
// finer tolerance, to within a thousandth of the tolerance; and its error
// estimate holds what separates the two. Planes inside the pieces of one
// segment between the strips' ends are told apart: taken for one branch,
// the kinks between them exhaust the budget of tops.
TEST(ThrustHeightTest, SwitchesLocatedAsCloselyAsTheNarrowestBracket) {
  static const struct {
    const char* name;
    GeneralSection section;
  } cases[] = {
      {"line load", lineLoadWall()},
      {"strips on one segment", stripsWall(20)},
      {"jagged ground of 12 points", jaggedWall(12)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GeneralSection& s = c.section;
    const WallSolution w = solveWall(s, nullptr);
    ASSERT_FALSE(w.noLineOfAction);
    const ThrustHeight tight = thrustHeight(s, w.crackDepth, w.PAH, nullptr, reference());
    EXPECT_NEAR(w.ybar, tight.ybar, 1e-3 * kYbarTolerance * s.height);
    EXPECT_LE(std::fabs(w.ybar - tight.ybar), w.ybarError + 1e-15 * s.height);
    EXPECT_LE(w.ybarError, kYbarTolerance * s.height);
  }
}

}  // namespace
