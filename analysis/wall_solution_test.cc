#include "analysis/wall_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// Coulomb's K for level ground, PHI 30, DELTA 15.
constexpr double kCoulombDelta15 = 0.30141664480394884;

testing::AssertionResult closeTo(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within " << relative
                                     << " relative of " << expected << " (off by "
                                     << std::fabs(actual - expected) / std::fabs(expected) << ")";
}

GeneralSection level(double H, double gamma, double phi, double delta) {
  GeneralSection s;
  s.height = H;
  s.gamma = gamma;
  s.phiDeg = phi;
  s.deltaDeg = delta;
  return s;
}

// Ground rising at betaDeg from the top of the back, to a point far beyond
// any critical plane.
GeneralSection planar(double phi, double delta, double omega, double beta) {
  GeneralSection s = level(10, 1, phi, delta);
  s.batterDeg = omega;
  const double xTop = -10 * std::tan(omega * kDeg);
  s.ground = {{xTop + 1000, 10 + 1000 * std::tan(beta * kDeg)}};
  return s;
}

GeneralSection seismic(double kh) {
  GeneralSection s = level(1, 2, 30, 15);
  s.kh = kh;
  return s;
}

GeneralSection cohesive() {
  GeneralSection s = level(6, 18, 20, 0);
  s.cohesion = 10;
  s.crack = CrackRule::kRankine;
  return s;
}

GeneralSection surcharged() {
  GeneralSection s = level(15, 0.12, 30, 0);
  s.surcharge = 1.0;
  return s;
}

GeneralSection watered() {
  GeneralSection s = level(6, 18, 30, 0);
  s.hasWater = true;
  s.water = {4, 20, 9.81, false};
  return s;
}

GeneralSection lineLoaded() {
  GeneralSection s = level(6, 18, 30, 0);
  s.lines = {{2, 50}};
  return s;
}

TEST(WallSolutionTest, ClosedForms) {
  // Expected values from the closed forms (Coulomb, Mononobe-Okabe,
  // Rankine/Bell, effective stress plus water), evaluated to 40 digits;
  // the planes of the planar sections from the stationary point of
  // Coulomb's P(RHO). The line load's YBAR integrates the kinked PAH(s)
  // of the same closed form between its switches. NaN: not checked.
  static const struct {
    const char* name;
    GeneralSection section;
    double K, P, PAH, plane, zc, ybar, MOT;
    double relative;  // for K, P, PAH, plane, zc and MOT; YBAR to 1e-6
  } cases[] = {
      {"Coulomb", level(1, 2, 28, 0), 0.3610334834981831, NAN, NAN, 59.0, NAN, 1.0 / 3, NAN, 1e-9},
      {"Coulomb, slope", planar(30, 17, 0, 15), 0.3716419462046238, NAN, NAN, 51.581221842045315,
       NAN, 10.0 / 3, NAN, 1e-9},
      {"Coulomb, batter +10", planar(30, 15, 10, 10), 0.4367844731644441, NAN, NAN,
       56.898265409765368, NAN, NAN, NAN, 1e-9},
      {"Coulomb, batter -10", planar(30, 15, -10, 10), 0.2669910121657146, NAN, NAN,
       50.588449254407006, NAN, NAN, NAN, 1e-9},
      {"Mononobe-Okabe kh 0.1", seismic(0.1), 0.3679034369945871, NAN, NAN, 51.575798653544345,
       NAN, NAN, NAN, 1e-9},
      {"Mononobe-Okabe kh 0.2", seismic(0.2), 0.4520322488600343, NAN, NAN, 45.317310169969024,
       NAN, NAN, NAN, 1e-9},
      {"Mononobe-Okabe kh 0.3", seismic(0.3), 0.5625796496207722, NAN, NAN, 37.848746114903141,
       NAN, NAN, NAN, 1e-9},
      {"c-phi with crack", cohesive(), NAN, 85.94035981323344, NAN, 55.0, 1.5868311186023494,
       1.4710562937992169, NAN, 1e-9},
      {"surcharge", surcharged(), NAN, 9.5, 9.5, 60.0, NAN, 6.3157894736842105, 60.0, 1e-9},
      {"water table", watered(), NAN, NAN, 165.65333333333333, 60.0, NAN, 1.7679759605065465,
       NAN, 1e-9},
      {"line load", lineLoaded(), NAN, 141.34749936281252, NAN, 67.654659134859432, NAN,
       2.3727833741653638, NAN, 1e-9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallSolution w = solveWall(c.section, nullptr);
    ASSERT_FALSE(w.unbounded);
    if (!std::isnan(c.K)) {
      EXPECT_TRUE(closeTo(w.K, c.K, c.relative));
    }
    if (!std::isnan(c.P)) {
      EXPECT_TRUE(closeTo(w.P, c.P, c.relative));
    }
    if (!std::isnan(c.PAH)) {
      EXPECT_TRUE(closeTo(w.PAH, c.PAH, c.relative));
    }
    if (!std::isnan(c.plane)) {
      EXPECT_TRUE(closeTo(w.planeDeg, c.plane, c.relative));
    }
    if (!std::isnan(c.zc)) {
      EXPECT_TRUE(closeTo(w.crackDepth, c.zc, c.relative));
    }
    if (!std::isnan(c.ybar)) {
      EXPECT_TRUE(closeTo(w.ybar, c.ybar, 1e-6));
    }
    if (!std::isnan(c.MOT)) {
      EXPECT_TRUE(closeTo(w.MOT, c.MOT, 1e-6));
    }
    EXPECT_EQ(w.planeAt, PlaneAt{}) << "the closed forms' planes are interior";
  }
}

TEST(WallSolutionTest, NoFiniteThrustWhenPsiReachesPhi) {
  // kh 0.6: PSI = 31 degrees > PHI = 30.
  const WallSolution w = solveWall(seismic(0.6), nullptr);
  EXPECT_TRUE(w.unbounded);
  EXPECT_TRUE(std::isnan(w.P));
  EXPECT_TRUE(std::isnan(w.ybar));
  EXPECT_TRUE(std::isnan(w.KAE_MO)) << "Mononobe-Okabe has no root either";
  EXPECT_TRUE(closeTo(w.Pstatic, kCoulombDelta15, 1e-9));
}

TEST(WallSolutionTest, StaticAndSeismicParts) {
  const WallSolution w = solveWall(seismic(0.2), nullptr);
  EXPECT_TRUE(closeTo(w.KAE_MO, 0.4520322488600343, 1e-12));
  EXPECT_TRUE(closeTo(w.psiDeg, std::atan(0.2) / kDeg, 1e-15));
  EXPECT_TRUE(closeTo(w.Pstatic, kCoulombDelta15, 1e-9));
  EXPECT_EQ(w.dPseismic, w.P - w.Pstatic);
  // PAH and PAV split P at OMEGA + DELTA = 15 degrees.
  EXPECT_TRUE(closeTo(w.PAH, w.P * std::cos(15 * kDeg), 1e-15));
  EXPECT_TRUE(closeTo(w.PAV, w.P * std::sin(15 * kDeg), 1e-15));
}

TEST(WallSolutionTest, PressureSamplesCoverTheBack) {
  // The samples a drawing turns into p(s): PAH(s) at depths from near 0 to
  // near H, ordered; for Rankine with a surcharge PAH(s) = (gamma s^2/2 + q s)/3.
  WallSolveTrace trace;
  const WallSolution w = solveWall(surcharged(), &trace);
  ASSERT_GE(trace.pressure.size(), 15u);
  EXPECT_LT(trace.pressure.front().depth, 0.1);
  EXPECT_GT(trace.pressure.back().depth, 14.9);
  for (std::size_t i = 0; i < trace.pressure.size(); ++i) {
    const ThrustSample& t = trace.pressure[i];
    if (i > 0) {
      EXPECT_GE(t.depth, trace.pressure[i - 1].depth);
    }
    EXPECT_TRUE(closeTo(t.PAH, (0.06 * t.depth * t.depth + t.depth) / 3, 1e-9)) << t.depth;
  }
  EXPECT_FALSE(trace.search.trials.empty());
  EXPECT_TRUE(closeTo(w.planeDeg, 60.0, 1e-12));
}

TEST(WallSolutionTest, WedgeOutlineWeighsWAndItsCentroidIsTheWeights) {
  // The outline the trace hands a drawing weighs what the engine's W
  // weighs; for the triangle of a level wall with neither crack nor load
  // the centroid of its weight is known in closed form: with a table at w,
  // the strip at height y is xe y / H wide, its middle at xe y / (2 H).
  static const struct {
    const char* name;
    GeneralSection section;
    bool triangle;  // heel, T and the exit only
  } cases[] = {
      {"level, dry", level(6, 18, 30, 0), true},
      {"level, water table", watered(), true},
      {"level, line load", lineLoaded(), true},
      {"c-phi with crack", cohesive(), false},
      {"slope, batter +10", planar(30, 15, 10, 10), false},
      {"seismic, kh 0.2", seismic(0.2), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WallSolveTrace trace;
    const WallSolution w = solveWall(c.section, &trace);
    ASSERT_FALSE(w.unbounded);
    ASSERT_GE(trace.wedge.size(), 3u);
    const GeneralSection& s = c.section;
    // The weight of the outline, by the shoelace formula on each side of
    // the table.
    const WedgeFrame f = makeWedgeFrame(s, s.height, w.crackDepth);
    EXPECT_TRUE(closeTo(weightCentroid(f, trace.wedge).weight, w.W, 1e-12));
    EXPECT_EQ(trace.wedge.front().x, 0.0);
    EXPECT_EQ(trace.wedge.front().y, 0.0);
    if (!c.triangle) continue;
    const double H = s.height, xe = trace.wedge.back().x;
    const double level = s.hasWater ? s.water.level : 0.0;
    const double gs = s.hasWater ? s.water.gammaSat : s.gamma, g = s.gamma;
    const double cube = gs * level * level * level + g * (H * H * H - level * level * level);
    const double square = gs * level * level + g * (H * H - level * level);
    EXPECT_TRUE(closeTo(trace.weightAt.y, (cube / 3) / (square / 2), 1e-12));
    EXPECT_TRUE(closeTo(trace.weightAt.x, (xe / (2 * H)) * (cube / 3) / (square / 2), 1e-12));
  }
}

}  // namespace
