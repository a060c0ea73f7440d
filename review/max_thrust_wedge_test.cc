#include "review/max_thrust_wedge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/wall_solution.h"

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

// The thrust of the wedge above the plane rising at rhoDeg, by hand: the
// wedge bounded by the wall, C-G and the level beyond G, with WSC on the
// level, and the force triangle P = W sin(RHO - PHI) / cos(RHO - PHI - DELTA).
double handThrust(const ProblemInput& in, double delta, double rhoDeg) {
  const double s = std::sin(rhoDeg * kDeg), c = std::cos(rhoDeg * kDeg);
  const double xLevel = in.YG * c / s;
  double W;
  if (in.XG < xLevel) {
    W = 0.5 * in.GAMMA * (xLevel * in.YG - in.XG * (in.YG - in.YC)) + in.WSC * (xLevel - in.XG);
  } else {
    const double t = c * in.YC / (in.XG * s - c * (in.YG - in.YC));
    W = 0.5 * in.GAMMA * in.YC * (t * in.XG);
  }
  return W * std::sin((rhoDeg - in.PHI) * kDeg) / std::cos((rhoDeg - in.PHI - delta) * kDeg) *
         std::cos(delta * kDeg);
}

TEST(MaxThrustWedgeTest, LevelGroundWithSurchargeIsRankineWithItsMoment) {
  // G at C and YG = YC: level ground at the top of the wall, DELTA 0.
  // PAH = Ka (GAMMA H^2/2 + WSC H) on the plane at 45 + PHI/2, and the
  // pressure Ka (GAMMA s + WSC) gives MOT = Ka (GAMMA H^3/6 + WSC H^2/2).
  static const struct {
    double H, GAMMA, PHI, WSC;
  } cases[] = {
      {15, 0.12, 30, 0},   {15, 0.12, 30, 1.0}, {10, 0.12, 30, 2.0},
      {20, 0.11, 26, 0.25}, {8, 0.125, 38, 0.5}, {30, 0.12, 45, 0.1},
  };
  for (const auto& c : cases) {
    const ProblemInput in{4, c.H, c.H, 0, c.H, c.GAMMA, c.PHI, 0, c.WSC};
    const double ka = std::pow(std::tan((45 - c.PHI / 2) * kDeg), 2);
    const double pah = ka * (0.5 * c.GAMMA * c.H * c.H + c.WSC * c.H);
    const double mot = ka * (c.GAMMA * c.H * c.H * c.H / 6 + c.WSC * c.H * c.H / 2);
    const MaxThrust m = maxThrustWedge(in, 0.0);
    EXPECT_FALSE(m.unbounded);
    EXPECT_TRUE(closeTo(m.PAH, pah, 1e-9)) << c.H << " " << c.WSC;
    EXPECT_NEAR(m.planeDeg, 45 + c.PHI / 2, 1e-6) << c.H << " " << c.WSC;
    EXPECT_TRUE(closeTo(m.MOT, mot, 1e-8)) << c.H << " " << c.WSC;
    EXPECT_TRUE(closeTo(m.ybar, mot / pah, 1e-8)) << c.H << " " << c.WSC;
  }
  // The figures of the 15 ft wall under 1 ksf.
  const MaxThrust m = maxThrustWedge({4, 15, 15, 0, 15, 0.12, 30, 0, 1.0}, 0.0);
  EXPECT_NEAR(m.PAH, 9.5, 1e-9);
  EXPECT_NEAR(m.ybar, 6.31578947, 1e-8);
  EXPECT_NEAR(m.MOT, 60.0, 1e-7);
}

TEST(MaxThrustWedgeTest, LongSlopeWithThrustParallelToItIsRankineAtAThird) {
  // G far beyond the critical exit, on the slope; DELTA = BETA. Rankine for
  // a sloping backfill: PAH = GAMMA H^2 / 2 * Ka * cos(BETA), at H/3.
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
    EXPECT_TRUE(closeTo(m.PAH, 0.5 * 0.12 * c.H * c.H * ka * cb, 1e-9)) << c.BETA;
    EXPECT_TRUE(closeTo(m.ybar, c.H / 3, 1e-8)) << c.BETA;
  }
}

TEST(MaxThrustWedgeTest, FindsTheLargestThrustOnEitherSideOfG) {
  // Against a dense scan of the force triangle worked by hand. The
  // surcharge beyond G puts a kink in the thrust where the exit passes G,
  // and with a steep short slope the thrust has a maximum on each side of
  // it, of nearly equal height.
  const double t30 = std::tan(30 * kDeg);
  static const struct {
    const char* name;
    ProblemInput in;
    double delta;
  } cases[] = {
      {"slope peak higher", {4, 10, 10, 16, 10 + 16 * t30, 0.12, 35, 30, 0.02}, 0},
      {"level peak higher", {4, 10, 10, 16, 10 + 16 * t30, 0.12, 35, 30, 0.04}, 0},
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
      const double value = handThrust(c.in, c.delta, rho);
      if (value > best) best = value, bestRho = rho;
    }
    const MaxThrust m = maxThrustWedge(c.in, c.delta);
    EXPECT_TRUE(closeTo(m.PAH, best, 1e-9)) << c.name;
    EXPECT_GE(m.PAH, best * (1 - 1e-15)) << c.name;  // the scan cannot beat the refined search
    EXPECT_NEAR(m.planeDeg, bestRho, 0.001) << c.name;
  }
}

TEST(MaxThrustWedgeTest, IsPawedgeSolvesAnswerForTheSameWall) {
  // The worked walls written as a pawedge-solve user writes them: the same
  // numbers, bit for bit.
  static const struct {
    const char* name;
    ProblemInput in;
    double delta;
    std::vector<GroundPoint> ground;
  } cases[] = {
      {"wall 1, B beyond G", {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, 9.9262, {{10, 27}}},
      {"wall 2, B on the slope", {4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25}, 26.565, {{60, 52}}},
      {"wall 3, level", {4, 20, 20, 0, 20, 0.12, 30, 0, 0}, 0, {}},
  };
  for (const auto& c : cases) {
    GeneralSection s;
    s.height = c.in.YC;
    s.ground = c.ground;
    s.gamma = c.in.GAMMA;
    s.phiDeg = c.in.PHI;
    s.deltaDeg = c.delta;
    s.loads[kStripLoad] = {{c.in.XG, INFINITY, c.in.WSC}};
    const WallSolution w = solveWall(s, nullptr);
    const MaxThrust m = maxThrustWedge(c.in, c.delta);
    EXPECT_EQ(m.PAH, w.PAH) << c.name;
    EXPECT_EQ(m.planeDeg, w.planeDeg) << c.name;
    EXPECT_EQ(m.ybar, w.ybar) << c.name;
    EXPECT_EQ(m.MOT, w.MOT) << c.name;
  }
}

TEST(MaxThrustWedgeTest, AThrustTurnedBelowMinusPhiHasNoMaximum) {
  const ProblemInput level{4, 15, 15, 0, 15, 0.12, 30, 0, 0.25};
  const MaxThrust m = maxThrustWedge(level, -47);
  EXPECT_TRUE(m.unbounded);
  EXPECT_EQ(m.PAH, INFINITY);
  EXPECT_TRUE(std::isnan(m.planeDeg) && std::isnan(m.ybar) && std::isnan(m.MOT));
  // Just above -PHI the force triangle closes only beyond 90 degrees.
  const MaxThrust near = maxThrustWedge(level, -29.9);
  EXPECT_FALSE(near.unbounded);
  EXPECT_TRUE(std::isfinite(near.PAH) && std::isfinite(near.MOT));
}

TEST(MaxThrustWedgeTest, RefusesWhatIsNotAWallOfTheEngine) {
  const ProblemInput ok{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25};
  const auto with = [&](double ProblemInput::*member, double v) {
    ProblemInput in = ok;
    in.*member = v;
    return in;
  };
  static const struct {
    const char* name;
    double ProblemInput::*member;
    double value;
    double delta;
    const char* why;
  } cases[] = {
      {"YC NaN", &ProblemInput::YC, NAN, 0, "not finite"},
      {"DELTA infinite", &ProblemInput::YC, 22, INFINITY, "not finite"},
      {"YC 0", &ProblemInput::YC, 0, 0, "YC"},
      {"GAMMA 0", &ProblemInput::GAMMA, 0, 0, "GAMMA"},
      {"PHI 90", &ProblemInput::PHI, 90, 0, "PHI"},
      {"PHI negative", &ProblemInput::PHI, -5, 0, "PHI"},
      {"WSC negative", &ProblemInput::WSC, -0.1, 0, "WSC"},
      {"DELTA 90 (XA = YA = 0)", &ProblemInput::YC, 22, 90, "angle"},
      {"PHI + DELTA at -90", &ProblemInput::PHI, 30, -120, "angle"},
      {"YG at the heel", &ProblemInput::YG, 0, 0, "G must lie above the heel"},
      {"GAMMA below the least scale", &ProblemInput::GAMMA, 1e-10, 0, "GAMMA must be at least 1e-09"},
      {"XG beyond the largest size", &ProblemInput::XG, 2e9, 0, "G must be at most 1e+09"},
      {"G behind the wall, below its top", &ProblemInput::XG, -1, 0, "behind"},
  };
  for (const auto& c : cases) {
    GeneralSection s;
    const ProblemInput in = with(c.member, c.value);
    const Status refused = pawedgeSection(in, c.delta, &s);
    const std::string err = refused.what() + " " + refused.message();
    EXPECT_FALSE(refused.ok()) << c.name;
    EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
    EXPECT_TRUE(std::isnan(maxThrustWedge(in, c.delta).PAH)) << c.name;
  }
  // G behind the wall at the height of its top is level ground from C.
  GeneralSection s;
  const Status st = pawedgeSection({4, 20, 22, -3, 22, 0.12, 30, 0, 0.25}, 0, &s);
  ASSERT_TRUE(st.ok()) << st.what() << " " << st.message();
  EXPECT_TRUE(s.ground.empty());
}

}  // namespace
