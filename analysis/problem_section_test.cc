/*
 * Solves each section two ways and compares them. Each problem goes through problemSection and
 * solveWall, and the results are checked against maxThrustWedge on the same input. Separately,
 * problemSection must refuse invalid inputs.
 */
#include "analysis/problem_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/max_thrust_wedge.h"
#include "analysis/wall_solution.h"

namespace {

TEST(ProblemSectionTest, TheGeneralWedgeFindsTheMaximumThrustWedge) {
  // The same section two ways: the maximum-thrust wedge of the problem and
  // the general engine's maximum agree (to the former's 1e-6).
  static const struct {
    const char* name;
    ProblemInput in;
    double delta;
    bool surcharged;  // the critical wedge carries WSC, which raises YBAR above YC/3
  } cases[] = {
      {"first worked wall", {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, 9.9262, true},
      {"long slope", {4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25}, 26.565, false},
      {"level, 0.5 ksf", {4, 15, 15, 0, 15, 0.12, 30, 0, 0.5}, 0, true},
      {"bench close to the wall", {3, 16, 14, 3, 15.5, 0.12, 32, 26.565, 1.0}, 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection s;
    ASSERT_TRUE(problemSection(c.in, c.delta, &s));
    const WallSolution w = solveWall(s, nullptr);
    const MaxThrust m = maxThrustWedge(c.in, c.delta);
    // The tolerances are twice maxThrustWedge's own: PAH to 2e-6 relative (e.g. 2e-5 on a PAH of
    // 10) and the plane to 0.002 degree.
    EXPECT_NEAR(w.PAH, m.PAH, 2e-6 * m.PAH);
    EXPECT_NEAR(w.planeDeg, m.planeDeg, 2e-3);
    if (c.surcharged) {
      // For YC 22 the bound is 1.01 × 22 / 3 ≈ 7.407; unsurcharged cases must sit within 1e-4 × YC
      // of YC/3, i.e. 7.333 ± 0.0022.
      EXPECT_GT(w.ybar, 1.01 * c.in.YC / 3);
    } else {
      EXPECT_NEAR(w.ybar, c.in.YC / 3, 1e-4 * c.in.YC);
    }
  }
}

TEST(ProblemSectionTest, RefusesWhatTheGeneralWedgeDoesNotTake) {
  static const struct {
    const char* name;
    ProblemInput in;
  } cases[] = {
      {"PHI 0", {4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}},
      {"YC 0", {4, 20, 0, 10, 27, 0.12, 30, 26.565, 0.25}},
      {"G left of the wall", {4, 20, 22, -1, 27, 0.12, 30, 26.565, 0.25}},
      {"G on the wall but not at its top", {4, 20, 22, 0, 27, 0.12, 30, 26.565, 0.25}},
      {"GAMMA NaN", {4, 20, 22, 10, 27, NAN, 30, 26.565, 0.25}},
  };
  for (const auto& c : cases) {
    GeneralSection s;
    // Each case passes delta 0, so the refusal comes from the input alone, e.g. XG 0 with YG 27
    // not equal to YC 22.
    EXPECT_FALSE(problemSection(c.in, 0, &s)) << c.name;
  }
}

}  // namespace
