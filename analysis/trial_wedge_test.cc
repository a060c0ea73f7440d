#include "analysis/trial_wedge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// A back 4 high under level ground, battered so that T lies 2 to the right
// of the heel (leaning into the soil), 2 to the left (overhung) or over it.
GeneralSection battered(double xTop, double crack) {
  GeneralSection s;
  s.height = 4;
  s.batterDeg = -std::atan(xTop / 4) / kDeg;
  s.gamma = 1;
  s.phiDeg = 30;
  s.crack = crack > 0 ? CrackRule::kDepth : CrackRule::kNone;
  s.crackDepth = crack;
  return s;
}

TEST(TrialWedgeTest, ExitCrackAndWeightOfOneTrial) {
  const double r3 = std::sqrt(3.0);
  static const struct {
    const char* name;
    double xTop, crack, rho;
    ExitKind kind;
    double x, y, crackLength, area, length;
  } cases[] = {
      // The plane is within the crack's depth where it passes under T: the
      // crack runs from (2, 2 tan 60) up to T; a triangle.
      {"leaning in, steep plane", 2, 2, 60, ExitKind::kAtWallTop, 2, 2 * r3, 4 - 2 * r3,
       4 - 2 * r3, 4},
      // A flatter one meets the ground lowered by the crack, at height 2.
      {"leaning in, flat plane", 2, 2, 30, ExitKind::kOnGround, 2 * r3, 2, 2,
       6 * r3 - 4, 4},  // O, T, (2 sqrt 3, 4), (2 sqrt 3, 2)
      // A plane steeper than 90 degrees under an overhung back: O, T, exit.
      {"overhung, plane past 90", -2, 0, 100, ExitKind::kOnGround, 4 / std::tan(100 * kDeg), 4, 0,
       0.5 * (2 * 4 + 4 * (4 / std::tan(100 * kDeg))), 4 / std::sin(100 * kDeg)},
      // The heel itself lies within the crack's depth: no plane, only the
      // soil over the back.
      {"overhung, heel in the crack", -2, 5, 60, ExitKind::kAtHeel, 0, 0, 4, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GeneralSection s = battered(c.xTop, c.crack);
    const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
    ASSERT_NEAR(f.xTop, c.xTop, 1e-12);
    const double cr = std::cos(c.rho * kDeg), sr = std::sin(c.rho * kDeg);
    const ExitPlace place = findExit(f, cr, sr);
    EXPECT_EQ(place.kind, c.kind);
    const TrialForces<double> t = evaluateTrial(f, place, cr, sr, INFINITY);
    EXPECT_NEAR(t.exit.x, c.x, 1e-12);
    EXPECT_NEAR(t.exit.y, c.y, 1e-12);
    EXPECT_NEAR(t.crack, c.crackLength, 1e-12);
    EXPECT_NEAR(t.W, c.area, 1e-12) << "gamma 1: the weight is the area";
    EXPECT_NEAR(t.L, c.length, 1e-12);
  }
}

TEST(TrialWedgeTest, TheTopOfTheBackIsAHeelHigherUp) {
  // The frame of the top 2 of a 6 high back battered 10 degrees: the heel
  // moves up the back, and the ground, the loads and the water with it.
  GeneralSection s;
  s.height = 6;
  s.batterDeg = 10;
  s.ground = {{3, 7}};
  s.lines = {{4, 1}};
  s.strips = {{5, INFINITY, 1}};
  s.hasWater = true;
  s.water = {5, 20, 10, false};
  const WedgeFrame f = makeWedgeFrame(s, 2, 0);
  const double shift = 4 * std::tan(10 * kDeg);  // the heel's x
  EXPECT_DOUBLE_EQ(f.xTop, -6 * std::tan(10 * kDeg) + shift);
  EXPECT_DOUBLE_EQ(f.ground[0].y, 2);
  EXPECT_DOUBLE_EQ(f.ground[1].x, 3 + shift);
  EXPECT_DOUBLE_EQ(f.ground[1].y, 3);
  EXPECT_DOUBLE_EQ(f.loads.lines[0].x, 4 + shift);
  EXPECT_DOUBLE_EQ(f.loads.strips[0].from, 5 + shift);
  EXPECT_EQ(f.loads.strips[0].to, INFINITY);
  EXPECT_DOUBLE_EQ(f.waterLevel, 1);
  EXPECT_DOUBLE_EQ(f.wallWater, 0.5 * 10 * 1 * (1 / std::cos(10 * kDeg)));
}

}  // namespace
