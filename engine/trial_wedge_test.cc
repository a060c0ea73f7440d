#include "engine/trial_wedge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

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
      // The heel itself lies within the crack's depth, and so does every
      // plane under the level ground: no intact soil, no wedge.
      {"overhung, heel in the crack", -2, 5, 60, ExitKind::kNoWedge, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GeneralSection s = battered(c.xTop, c.crack);
    const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
    ASSERT_NEAR(f.xTop, c.xTop, 1e-12);
    const double cr = std::cos(c.rho * kDeg), sr = std::sin(c.rho * kDeg);
    const ExitPlace place = findExit(f, cr, sr);
    EXPECT_EQ(place.kind, c.kind);
    if (c.kind == ExitKind::kNoWedge) continue;
    const TrialForces<double> t = evaluateTrial(f, place, cr, sr, INFINITY);
    EXPECT_NEAR(t.exit.x, c.x, 1e-12);
    EXPECT_NEAR(t.exit.y, c.y, 1e-12);
    EXPECT_NEAR(t.crack, c.crackLength, 1e-12);
    EXPECT_NEAR(t.W, c.area, 1e-12) << "gamma 1: the weight is the area";
    EXPECT_NEAR(t.L, c.length, 1e-12);
  }
}

TEST(TrialWedgeTest, ACrackBelowTheHeelLeavesAWedgeUnderRisingGround) {
  // A back 5 high under ground rising to (6, 12), a crack 5.5 deep: the
  // ground lowered by it runs from (0, -0.5) to (6, 6.5), below the heel
  // near the back. A plane at 40 degrees passes below it from
  // x = 0.5 / (7/6 - tan 40) on and leaves it on the level part at
  // (6.5 / tan 40, 6.5); the wedge is everything above the plane, below
  // the ground and left of the crack: (0, 0), (0, 5), (6, 12),
  // (7.7464, 12), (7.7464, 6.5). A plane steeper than atan(6.5 / 6) never
  // passes below the lowered ground, nor does one that turns back over
  // the heel.
  GeneralSection s;
  s.height = 5;
  s.ground = {{6, 12}};
  s.gamma = 1;
  s.phiDeg = 30;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 5.5;
  const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
  static const struct {
    double rho;
    ExitKind kind;
  } planes[] = {{40, ExitKind::kOnGround}, {48, ExitKind::kNoWedge}, {95, ExitKind::kNoWedge}};
  for (const auto& p : planes) {
    const double c = std::cos(p.rho * kDeg), sn = std::sin(p.rho * kDeg);
    EXPECT_EQ(findExit(f, c, sn).kind, p.kind) << p.rho;
  }
  const double c = std::cos(40 * kDeg), sn = std::sin(40 * kDeg);
  const TrialForces<double> t = evaluateTrial(f, findExit(f, c, sn), c, sn, INFINITY);
  EXPECT_NEAR(t.exit.x, 7.746398351862365, 1e-12);
  EXPECT_NEAR(t.exit.y, 6.5, 1e-12);
  EXPECT_NEAR(t.crack, 5.5, 1e-12);
  EXPECT_NEAR(t.W, 46.78098557879569, 1e-11);
  EXPECT_NEAR(t.L, 10.112204874592681, 1e-12);
}

TEST(TrialWedgeTest, TheTopOfTheBackIsAHeelHigherUp) {
  // The frame of the top 2 of a 6 high back battered 10 degrees: the heel
  // moves up the back, and the ground, the loads and the water with it.
  GeneralSection s;
  s.height = 6;
  s.batterDeg = 10;
  s.ground = {{3, 7}};
  s.loads[kLineLoad] = {{4, 1}};
  s.loads[kStripLoad] = {{5, INFINITY, 1}};
  s.loads[kTrapezoidLoad] = {{4.5, 6, 2, 8}};
  s.hasWater = true;
  s.water = {5, 20, 10, false};
  const WedgeFrame f = makeWedgeFrame(s, 2, 0);
  const double shift = 4 * std::tan(10 * kDeg);  // the heel's x
  EXPECT_DOUBLE_EQ(f.xTop, -6 * std::tan(10 * kDeg) + shift);
  EXPECT_DOUBLE_EQ(f.ground[0].y, 2);
  EXPECT_DOUBLE_EQ(f.ground[1].x, 3 + shift);
  EXPECT_DOUBLE_EQ(f.ground[1].y, 3);
  // Each kind's positions move, its intensities stay.
  const LoadLists& loads = f.loads.byKind;
  EXPECT_DOUBLE_EQ(loads[kLineLoad][0][LineKind::kX], 4 + shift);
  EXPECT_EQ(loads[kLineLoad][0][LineKind::kQ], 1);
  EXPECT_DOUBLE_EQ(loads[kStripLoad][0][StripKind::kFrom], 5 + shift);
  EXPECT_EQ(loads[kStripLoad][0][StripKind::kTo], INFINITY);
  EXPECT_EQ(loads[kStripLoad][0][StripKind::kQ], 1);
  const LoadValues& trapezoid = loads[kTrapezoidLoad][0];
  EXPECT_DOUBLE_EQ(trapezoid[TrapezoidKind::kFrom], 4.5 + shift);
  EXPECT_DOUBLE_EQ(trapezoid[TrapezoidKind::kTo], 6 + shift);
  EXPECT_EQ(trapezoid[TrapezoidKind::kQFrom], 2);
  EXPECT_EQ(trapezoid[TrapezoidKind::kQTo], 8);
  EXPECT_DOUBLE_EQ(f.waterLevel, 1);
  EXPECT_DOUBLE_EQ(f.wallWater, 0.5 * 10 * 1 * (1 / std::cos(10 * kDeg)));
}

// Where each force acts, for one trial worked by hand: a back 6 high under
// level ground, a crack 1 deep, the plane at 60 degrees leaving the
// lowered ground at (5 / tan 60, 5).
TEST(TrialWedgeTest, EachForceActsWhereItsDistributionPutsIt) {
  GeneralSection s;
  s.height = 6;
  s.gamma = 1;
  s.phiDeg = 30;
  s.cohesion = 1;
  s.adhesion = 1;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 1;
  s.loads[kStripLoad] = {{1, 2, 3}};
  s.loads[kLineLoad] = {{0.5, 2}};
  const double xExit = 5 / std::tan(60 * kDeg);
  struct Expected {
    ForceKind kind;
    double x, y;  // NaN: the force does not act
  };
  static const struct {
    const char* name;
    double level;  // of the water table, filled crack; 0: dry
    std::vector<Expected> at;
  } cases[] = {
      {"dry",
       0,
       {// the strip's 3 at 1.5 and the line load's 2 at 0.5, on the ground
        {ForceKind::kSurfaceLoads, 1.1, 6},
        {ForceKind::kCohesion, xExit / 2, 2.5},
        {ForceKind::kAdhesion, 0, 2.5},  // the back below the crack, 5 long
        {ForceKind::kPoreForce, NAN, NAN},
        {ForceKind::kBackWater, NAN, NAN},
        {ForceKind::kCrackWater, NAN, NAN}}},
      {"the table below the exit",
       3,
       {// the plane wet over its first 3/5: a triangle, a third along that
        {ForceKind::kPoreForce, 0.2 * xExit, 1},
        {ForceKind::kBackWater, 0, 1},
        {ForceKind::kCrackWater, xExit, 5 + 1.0 / 3}}},
      {"the table above the exit",
       5.5,
       {// a trapezoid from 5.5 to 0.5 along the whole plane:
        // (5.5 / 2 - 5 / 3) / (5.5 - 5 / 2) of it from the heel
        {ForceKind::kPoreForce, (2.75 - 5.0 / 3) / 3 * xExit, (2.75 - 5.0 / 3) / 3 * 5},
        {ForceKind::kBackWater, 0, 5.5 / 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection wall = s;
    if (c.level > 0) {
      wall.hasWater = true;
      wall.water = {c.level, 2, 1, true};
    }
    const WedgeFrame f = makeWedgeFrame(wall, wall.height, sectionCrackDepth(wall));
    const double cr = std::cos(60 * kDeg), sr = std::sin(60 * kDeg);
    const ExitPlace place = findExit(f, cr, sr);
    const TrialForces<double> t = evaluateTrial(f, place, cr, sr, INFINITY);
    ASSERT_NEAR(t.exit.x, xExit, 1e-12);
    const auto at = forcePoints(f, place, t);
    for (const Expected& e : c.at) {
      const PlanePoint<double>& p = at[static_cast<std::size_t>(e.kind)];
      const char* name = kForceKindInfo[static_cast<std::size_t>(e.kind)].name;
      if (std::isnan(e.x)) {
        EXPECT_TRUE(std::isnan(p.x) && std::isnan(p.y)) << name << " acts";
        continue;
      }
      EXPECT_NEAR(p.x, e.x, 1e-12) << name;
      EXPECT_NEAR(p.y, e.y, 1e-12) << name;
    }
  }
}

}  // namespace
