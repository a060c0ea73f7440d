#include "engine/log_spiral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/test_section.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// A section of the given back and friction under ground rising at beta
// from T (falling when negative), straight for 1000 H.
GeneralSection slopeSection(double phi, double delta, double omega, double beta) {
  GeneralSection s = baseSection(6, phi, delta);
  s.batterDeg = omega;
  const double tx = topOfBackX(s);
  s.ground = {{tx + 6000, 6 + 6000 * std::tan(beta * kDeg)}};
  return s;
}

// The least planar wedge's passive coefficient.
double coulombKP(double phi, double delta, double omega, double beta) {
  const double p = phi * kDeg, d = delta * kDeg, o = omega * kDeg, b = beta * kDeg;
  const double root =
      std::sqrt(std::sin(p + d) * std::sin(p + b) / (std::cos(o - d) * std::cos(o - b)));
  return std::pow(std::cos(p + o), 2) /
         (std::pow(std::cos(o), 2) * std::cos(o - d) * std::pow(1 - root, 2));
}

TEST(LogSpiralTest, VerticalWallUnderLevelGround) {
  // PHI 30. At DELTA = 0 the back is a principal plane, the spiral
  // degenerates to the Rankine plane and KP = (1 + sin PHI) / (1 - sin PHI).
  static const struct {
    double delta, kp, tolerance;
  } cases[] = {
      {0, 3.0, 1e-12}, {10, 4.0203, 1e-4}, {15, 4.6148, 1e-4}, {20, 5.2605, 1e-4}, {30, 6.6775, 1e-4},
  };
  for (const auto& c : cases) {
    const LogSpiralPassive r = logSpiralPassive(baseSection(6, 30, c.delta));
    ASSERT_TRUE(r.defined()) << "DELTA " << c.delta;
    EXPECT_NEAR(r.KP, c.kp, c.tolerance) << "DELTA " << c.delta;
    EXPECT_NEAR(r.P, r.KP * 18 * 36 / 2, 1e-12 * r.P) << "DELTA " << c.delta;
  }
}

TEST(LogSpiralTest, SlopesAndBattersAgainstAnIndependentReference) {
  // KP found another way: moments about the pole itself, the spiral's
  // sector by its closed-form integrals, in 50-digit mpmath, the least P
  // by golden section to 1e-20 of THETA. With DELTA >= 0 the spiral never
  // lies above the least plane, and under a rising slope it lies below it
  // even at DELTA = 0 (3.97 against 4.08): the plane is exact only where the
  // Rankine zone reaches the back. Under the falling slope, pole positions
  // past the one where P's line runs through the pole balance with a
  // vanishing P, the wall turning the soil against its motion.
  static const struct {
    double phi, delta, omega, beta, kp;
  } cases[] = {
      {30, 0, 0, 10, 3.9735167779816497},
      {30, 20, 0, 10, 7.3811021284713091},
      {35, 20, 10, -10, 3.4612598970103768},
      {30, 15, -10, 15, 9.6147663015151943},
      {25, 25, 15, 5, 4.0236610824062634},
      {10, 9, 0, -8, 1.2327148355009474},
  };
  for (const auto& c : cases) {
    const LogSpiralPassive r = logSpiralPassive(slopeSection(c.phi, c.delta, c.omega, c.beta));
    ASSERT_TRUE(r.defined()) << "PHI " << c.phi << " DELTA " << c.delta << " OMEGA " << c.omega
                             << " BETA " << c.beta;
    EXPECT_NEAR(r.KP, c.kp, 1e-11 * c.kp) << "PHI " << c.phi << " DELTA " << c.delta << " OMEGA "
                                          << c.omega << " BETA " << c.beta;
    EXPECT_LE(r.KP, coulombKP(c.phi, c.delta, c.omega, c.beta));
  }
}

TEST(LogSpiralTest, MeetsThePlanarWedgeWhereTheRankineZoneReachesTheBack) {
  // With the thrust along the Rankine stress on the back (DELTA = -BETA on
  // a vertical back; on a battered one under level ground
  // tan DELTA = (K' - 1) sin OMEGA cos OMEGA / (K' cos^2 OMEGA + sin^2 OMEGA))
  // the planar wedge is exact and the spiral is that plane; with more wall
  // friction the spiral leaves it.
  const double kRankine = (1 + std::sin(30 * kDeg)) / (1 - std::sin(30 * kDeg));
  const auto rankineDelta = [&](double omega) {
    const double o = omega * kDeg;
    return std::atan((kRankine - 1) * std::sin(o) * std::cos(o) /
                     (kRankine * std::cos(o) * std::cos(o) + std::sin(o) * std::sin(o))) /
           kDeg;
  };
  static const struct {
    double omega, beta, deltaR;
  } cases[] = {
      {0, 10, -10},
      {0, -20, 20},
      {12, 0, rankineDelta(12)},
      {-12, 0, rankineDelta(-12)},
  };
  for (const auto& c : cases) {
    for (const double more : {0.0, 5.0}) {
      const double delta = c.deltaR + more;
      const LogSpiralPassive r = logSpiralPassive(slopeSection(30, delta, c.omega, c.beta));
      const double coulomb = coulombKP(30, delta, c.omega, c.beta);
      ASSERT_TRUE(r.defined()) << "OMEGA " << c.omega << " BETA " << c.beta << " DELTA " << delta;
      if (more == 0) {
        EXPECT_NEAR(r.KP, coulomb, 1e-12 * coulomb) << "OMEGA " << c.omega << " BETA " << c.beta;
        EXPECT_EQ(r.sweepDeg, 0.0);
      } else {
        EXPECT_GT(r.sweepDeg, 1.0) << "OMEGA " << c.omega << " BETA " << c.beta;
      }
    }
  }
}

TEST(LogSpiralTest, SaysWhereItIsNotDefined) {
  static const struct {
    const char* what;
    std::function<void(GeneralSection*)> change;
    SpiralVerdict verdict;
  } cases[] = {
      {"cohesion", [](GeneralSection* s) { s->cohesion = 5; }, SpiralVerdict::kCohesion},
      {"adhesion", [](GeneralSection* s) { s->adhesion = 5; }, SpiralVerdict::kCohesion},
      {"a crack",
       [](GeneralSection* s) {
         s->crack = CrackRule::kDepth;
         s->crackDepth = 1;
       },
       SpiralVerdict::kCohesion},
      {"water",
       [](GeneralSection* s) {
         s->hasWater = true;
         s->water = {2, 20, 9.81, false};
       },
       SpiralVerdict::kWater},
      {"a surcharge", [](GeneralSection* s) { s->surcharge = 10; }, SpiralVerdict::kSurfaceLoad},
      {"a line load",
       [](GeneralSection* s) { s->loads[kLineLoad].push_back(LoadValues{{50, 100}}); },
       SpiralVerdict::kSurfaceLoad},
      {"kh", [](GeneralSection* s) { s->kh = 0.1; }, SpiralVerdict::kSeismic},
      {"kv", [](GeneralSection* s) { s->kv = 0.1; }, SpiralVerdict::kSeismic},
      {"no friction",
       [](GeneralSection* s) {
         s->phiDeg = 0;
         s->deltaDeg = 0;
       },
       SpiralVerdict::kNoFriction},
      {"DELTA above PHI", [](GeneralSection* s) { s->deltaDeg = 31; }, SpiralVerdict::kWallFriction},
      {"a slope steeper than PHI", [](GeneralSection* s) { s->ground = {{6, 6 + 6 * std::tan(31 * kDeg)}}; },
       SpiralVerdict::kSlope},
      {"a rise inside the mechanism", [](GeneralSection* s) { s->ground = {{10, 6}, {20, 7}}; },
       SpiralVerdict::kGround},
      {"a slope ending inside it", [](GeneralSection* s) { s->ground = {{10, 8}}; },
       SpiralVerdict::kGround},
      // The pole would run to infinity, the plane short of the critical one.
      {"a falling slope, little DELTA",
       [](GeneralSection* s) {
         s->ground = {{600, 6 - 600 * std::tan(10 * kDeg)}};
         s->deltaDeg = 9;
       },
       SpiralVerdict::kPlanarGoverns},
      {"level, DELTA below 0", [](GeneralSection* s) { s->deltaDeg = -1; },
       SpiralVerdict::kPlanarGoverns},
  };
  for (const auto& c : cases) {
    GeneralSection s = baseSection(6, 30, 20);
    c.change(&s);
    const LogSpiralPassive r = logSpiralPassive(s);
    EXPECT_EQ(r.verdict, c.verdict) << c.what;
    EXPECT_TRUE(std::isnan(r.P) && std::isnan(r.KP) && r.surface.empty()) << c.what;
  }
}

TEST(LogSpiralTest, GroundBeyondTheMechanismIsIgnored) {
  // DELTA 20 under level ground reaches the ground at x = 14.1: a rise
  // past it, after the plane or after more points along it, changes
  // nothing; a rise just before it leaves the spiral undefined.
  const double level = logSpiralPassive(baseSection(6, 30, 20)).KP;
  static const struct {
    std::vector<GroundPoint> ground;
    bool defined;
  } cases[] = {
      {{{15, 6}, {30, 9}}, true},
      {{{5, 6}, {15, 6}, {30, 9}}, true},
      {{{14, 6}, {30, 9}}, false},
  };
  for (const auto& c : cases) {
    GeneralSection s = baseSection(6, 30, 20);
    s.ground = c.ground;
    const LogSpiralPassive r = logSpiralPassive(s);
    if (c.defined) {
      ASSERT_TRUE(r.defined()) << "rise from " << c.ground[c.ground.size() - 2].x;
      EXPECT_EQ(r.KP, level);
    } else {
      EXPECT_EQ(r.verdict, SpiralVerdict::kGround);
    }
  }
}

TEST(LogSpiralTest, TheSurfaceIsTheSpiralAndTheRankineLine) {
  // Whatever the frame's algebra, the drawn surface must be a log spiral
  // about the pole from the heel, r = r_B exp((theta - theta_B) tan PHI),
  // ending on the pole's line through T, then straight along the other
  // slip line to the ground, meeting the spiral tangentially.
  static const struct {
    double phi, delta, omega, beta;
  } cases[] = {{30, 20, 0, 0}, {30, 15, -10, 15}, {25, 25, 15, 5}};
  for (const auto& c : cases) {
    const GeneralSection s = slopeSection(c.phi, c.delta, c.omega, c.beta);
    const LogSpiralPassive r = logSpiralPassive(s);
    ASSERT_TRUE(r.defined());
    ASSERT_GE(r.surface.size(), 20u);
    const auto polar = [&](PlanePoint<double> p) {
      return std::make_pair(std::hypot(p.x - r.pole.x, p.y - r.pole.y),
                            std::atan2(p.y - r.pole.y, p.x - r.pole.x));
    };
    const auto [rB, thetaB] = polar(r.surface.front());
    EXPECT_EQ(r.surface.front().x, 0.0);
    EXPECT_EQ(r.surface.front().y, 0.0);
    double swept = 0;
    for (std::size_t i = 1; i + 1 < r.surface.size(); ++i) {
      const auto [radius, theta] = polar(r.surface[i]);
      swept = std::remainder(theta - thetaB, 2 * std::numbers::pi);
      EXPECT_NEAR(radius, rB * std::exp(swept * std::tan(c.phi * kDeg)), 1e-9 * rB);
    }
    EXPECT_NEAR(swept / kDeg, r.sweepDeg, 1e-9);
    const PlanePoint<double> C = r.surface[r.surface.size() - 2], D = r.surface.back();
    const double Tx = topOfBackX(s);
    // C on the line from T through the pole; D on the ground; the angle
    // between the radius at C and C D is 90 - PHI.
    EXPECT_NEAR((C.x - Tx) * (r.pole.y - 6) - (C.y - 6) * (r.pole.x - Tx), 0.0, 1e-9);
    EXPECT_NEAR(D.y, 6 + (D.x - Tx) * std::tan(c.beta * kDeg), 1e-9);
    const double radial = std::atan2(C.y - r.pole.y, C.x - r.pole.x);
    const double chord = std::atan2(D.y - C.y, D.x - C.x);
    EXPECT_NEAR((chord - radial) / kDeg, 90 - c.phi, 1e-9);
  }
}

}  // namespace
