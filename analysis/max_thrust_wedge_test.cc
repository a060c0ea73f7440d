#include "analysis/max_thrust_wedge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// |actual - expected| within `relative` of expected.
testing::AssertionResult closeTo(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within " << relative
                                     << " relative of " << expected;
}

TEST(MaxThrustWedgeTest, LevelGroundWithSurchargeIsRankine) {
  // G at C and YG = YC: level ground at the top of the wall. With DELTA 0
  // the classical thrust is (GAMMA H^2 / 2 + WSC H) tan^2(45 - PHI/2) on the
  // plane at 45 + PHI/2.
  static const struct {
    double H, GAMMA, PHI, WSC;
  } cases[] = {
      {15, 0.12, 30, 0},     {15, 0.12, 30, 1.0}, {20, 0.11, 26, 0.25},
      {8, 0.125, 38, 0.5},   {30, 0.12, 45, 0.1}, {15, 0.12, 5, 0.3},
  };
  for (const auto& c : cases) {
    const ProblemInput in{4, c.H, c.H, 0, c.H, c.GAMMA, c.PHI, 0, c.WSC};
    const double ka = std::pow(std::tan((45 - c.PHI / 2) * kDeg), 2);
    const MaxThrust m = maxThrustWedge(in, 0.0);
    EXPECT_TRUE(closeTo(m.PAH, (0.5 * c.GAMMA * c.H * c.H + c.WSC * c.H) * ka, 1e-6)) << c.PHI;
    EXPECT_NEAR(m.planeDeg, 45 + c.PHI / 2, 0.001) << c.PHI;
  }
}

TEST(MaxThrustWedgeTest, LongSlopeWithThrustParallelToItIsRankine) {
  // G far beyond the critical exit, on the slope; DELTA = BETA. Rankine for
  // a sloping backfill: PAH = GAMMA H^2 / 2 * Ka * cos(BETA).
  static const struct {
    double H, PHI, BETA;
  } cases[] = {{15, 30, 10}, {15, 30, 20}, {22, 30, 26.565}, {10, 36, 33.69}, {12, 40, 0}};
  for (const auto& c : cases) {
    const double XG = 1000;
    const ProblemInput in{4, 1, c.H, XG, c.H + XG * std::tan(c.BETA * kDeg), 0.12, c.PHI, c.BETA,
                          0.5};
    const double cb = std::cos(c.BETA * kDeg), cp = std::cos(c.PHI * kDeg);
    const double root = std::sqrt(cb * cb - cp * cp);
    const double ka = cb * (cb - root) / (cb + root);
    const MaxThrust m = maxThrustWedge(in, c.BETA);
    EXPECT_TRUE(closeTo(m.PAH, 0.5 * 0.12 * c.H * c.H * ka * cb, 1e-6)) << c.BETA;
  }
}

TEST(MaxThrustWedgeTest, FindsTheLargestThrustOnEitherSideOfG) {
  // Against a dense scan. The surcharge beyond G puts a kink in the thrust
  // where the exit passes G, and with a steep short slope the thrust has a
  // maximum on each side of it, of nearly equal height.
  const double t30 = std::tan(30 * kDeg);
  static const struct {
    const char* name;
    ProblemInput in;
    double delta;
  } cases[] = {
      {"slope peak higher", {4, 10, 10, 16, 10 + 16 * t30, 0.12, 35, 30, 0.02}, 0},
      {"level peak higher", {4, 10, 10, 16, 10 + 16 * t30, 0.12, 35, 30, 0.04}, 0},
      // Refined from one grid over the whole range, the lower peak wins here.
      {"peaks apart", {4, 10, 18.808, 20.1823, 22.810923, 0.12, 28.8502, 11.2182, 0.8216}, 8.1204},
      {"short slope, heavy surcharge", {4, 10, 10, 5, 10 + 5 * t30, 0.12, 30, 30, 0.5}, 10},
      {"G below the slope line", {4, 20, 22, 10, 24, 0.12, 30, 26.565, 0.25}, 26.565},
      {"G above the slope line", {4, 20, 22, 10, 37, 0.12, 30, 26.565, 0.25}, 9.9},
      {"negative DELTA", {4, 20, 15, 0, 15, 0.12, 30, 0, 0.25}, -20},
  };
  for (const auto& c : cases) {
    double best = -INFINITY, bestRho = NAN;
    for (int i = 0; i <= 600000; ++i) {
      const double rho = c.in.PHI + (90 - c.in.PHI) * i / 600000;
      const double value = wedgeThrust(c.in, c.delta, rho);
      if (value > best) best = value, bestRho = rho;
    }
    const MaxThrust m = maxThrustWedge(c.in, c.delta);
    EXPECT_TRUE(closeTo(m.PAH, best, 1e-6)) << c.name;
    EXPECT_GE(m.PAH, best) << c.name;  // the scan cannot beat the refined search
    EXPECT_NEAR(m.planeDeg, bestRho, 0.001) << c.name;
  }
}

TEST(MaxThrustWedgeTest, OutsideTheMethodTheMaximumIsNotFinite) {
  const ProblemInput level{4, 15, 15, 0, 15, 0.12, 30, 0, 0.25};
  // DELTA below -PHI: the denominator vanishes at 90 + PHI + DELTA.
  MaxThrust m = maxThrustWedge(level, -47);
  EXPECT_EQ(m.PAH, INFINITY);
  EXPECT_DOUBLE_EQ(m.planeDeg, 73);
  // DELTA = -PHI: it vanishes only at 90 degrees, where the wedge is gone.
  EXPECT_TRUE(std::isfinite(maxThrustWedge(level, -30).PAH));

  static const struct {
    const char* name;
    ProblemInput in;
    double delta;
  } undefined[] = {
      {"PHI 0", {4, 15, 15, 0, 15, 0.12, 0, 0, 0.25}, 0},
      {"PHI negative", {4, 15, 15, 0, 15, 0.12, -5, 0, 0.25}, 0},
      {"PHI 90", {4, 15, 15, 0, 15, 0.12, 90, 0, 0.25}, 0},
      {"NaN YC", {4, 15, NAN, 0, 15, 0.12, 30, 0, 0.25}, 0},
      {"NaN DELTA", level, NAN},
  };
  for (const auto& c : undefined) {
    EXPECT_TRUE(std::isnan(maxThrustWedge(c.in, c.delta).PAH)) << c.name;
  }
}

}  // namespace
