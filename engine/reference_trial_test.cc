// The reference the engine is held to, held to hand-worked trials and to
// Coulomb's wedge, so that a slip in it cannot pass for the engine's.
#include "engine/reference_trial_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/reference_scan_test_support.h"

namespace {

using reference::ExitKind;
using reference::Vec;

constexpr double kDeg = std::numbers::pi / 180.0;

TEST(ReferenceTrialTest, EveryTermOfAHandWorkedTrial) {
  // A vertical back 4 high under level ground, a crack 1 deep, the plane at
  // 45 degrees: it leaves the lowered ground at (3, 3), the crack runs up
  // to (3, 4), and the wedge O, (0, 4), (3, 4), (3, 3) has an area of 7.5,
  // 2 of it (the triangle up to y = 2) under the water table at 2.
  GeneralSection s;
  s.height = 4;
  s.gamma = 18;
  s.phiDeg = 30;
  s.deltaDeg = 10;
  s.cohesion = 5;
  s.adhesion = 4;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 1;
  s.kh = 0.1;
  s.kv = 0.05;
  s.surcharge = 2;
  s.loads[kStripLoad] = {{-1, 1, 10}, {-3, -1, 50}};   // straddling T, and wholly in front of it
  s.loads[kLineLoad] = {{1, 5}, {3, 7}, {-0.5, 100}};  // on the wedge, under the exit, in front of T
  s.hasWater = true;
  s.water = {2, 20, 10, true};
  const reference::Wall w = reference::readWall(s);

  const double r2 = std::sqrt(2.0);
  const double W = 18 * 5.5 + 20 * 2;
  const double L = 3 * r2, Lw = 3;
  const double U = 10 * (2 * r2) * 1;  // wet length 2 sqrt 2, mean head 1
  const double Uw = 10 * 2 * 2 / 2.0, Fc = 10 * 1 * 1 / 2.0;
  for (const bool lineAtExit : {true, false}) {
    SCOPED_TRACE(lineAtExit ? "the line load under the exit on" : "off");
    const reference::Trial t = reference::trialThrough(w, {3, 3}, lineAtExit);
    // The surcharge over 3, the straddling strip from T on, the line loads.
    const double Q = 2 * 3 + 10 * 1 + 5 + (lineAtExit ? 7 : 0);
    EXPECT_NEAR(t.area, 7.5, 1e-14);
    EXPECT_NEAR(t.areaBelowWater, 2, 1e-14);
    EXPECT_NEAR(t.W, W, 1e-12);
    EXPECT_NEAR(t.Q, Q, 1e-12);
    EXPECT_NEAR(t.L, L, 1e-14);
    EXPECT_NEAR(t.U, U, 1e-12);
    EXPECT_NEAR(t.Fc, Fc, 1e-12);
    EXPECT_NEAR(w.backLength, Lw, 1e-14);
    EXPECT_NEAR(w.backWater, Uw, 1e-12);
    // The projected equation of the force polygon, term by term; adhesion
    // acts, RHO - PHI - OMEGA being 15 degrees.
    const double a = 15 * kDeg;
    const double N = 0.1 * W * std::cos(a) + (0.95 * W + Q) * std::sin(a) -
                     5 * L * std::cos(30 * kDeg) - 4 * Lw * std::sin(a) +
                     U * std::sin(30 * kDeg) - Uw * std::cos(a) + Fc * std::cos(a);
    EXPECT_NEAR(t.P, N / std::cos(5 * kDeg), 1e-11);
    EXPECT_LT(reference::closeWith(w, t, t.P).misfit, 1e-14);
    EXPECT_GT(reference::closeWith(w, t, t.P * (1 + 1e-9)).misfit, 1e-12);
  }
  // Planes a little flatter or steeper leave the ground beyond the line
  // load at x = 3, or short of it.
  EXPECT_NEAR(reference::trialAt(w, 44.9 * kDeg, reference::configAt(w, 44.9 * kDeg)).Q,
              2 * 3 + 10 + 5 + 7, 0.1);
  EXPECT_NEAR(reference::trialAt(w, 45.1 * kDeg, reference::configAt(w, 45.1 * kDeg)).Q,
              2 * 3 + 10 + 5, 0.1);
}

TEST(ReferenceTrialTest, WhereAPlaneLeavesTheGround) {
  const double r3 = std::sqrt(3.0);
  // H 4 under level ground; T 2 to the right of the heel (leaning into the
  // soil) or to its left (overhung); ground points after T.
  static const struct {
    const char* name;
    double xTop, crack;
    std::vector<GroundPoint> ground;
    double rhoDeg;
    ExitKind kind;
    double x, y;
  } cases[] = {
      // Within the crack's depth of the ground where it passes under T.
      {"leaning in, steep", 2, 2, {}, 60, ExitKind::kWallTop, 2, 2 * r3},
      {"leaning in, flat", 2, 2, {}, 30, ExitKind::kGround, 2 * r3, 2},
      {"overhung, past 90 degrees", -2, 0, {}, 100, ExitKind::kGround,
       4 / std::tan(100 * kDeg), 4},
      // The first crossing, on the rising slope before the bench.
      {"slope, bench and slope", 0, 0, {{4, 6}, {8, 6}, {12, 10}}, 60, ExitKind::kGround,
       4 / (r3 - 0.5), 4 * r3 / (r3 - 0.5)},
      // A crack deeper than the ground over the heel: the lowered ground,
      // -1 up to x = 2, then rising to 3 at x = 6 and level. A flat plane
      // passes below it and leaves at the level; a steep one never passes
      // below and has no wedge.
      {"crack below the heel, flat", -2, 5, {{2, 4}, {6, 8}}, 20, ExitKind::kGround,
       3 / std::tan(20 * kDeg), 3},
      {"crack below the heel, steep", -2, 5, {{2, 4}, {6, 8}}, 40, ExitKind::kNone, NAN, NAN},
      {"crack below the heel, level ground", -2, 5, {}, 10, ExitKind::kNone, NAN, NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection s;
    s.height = 4;
    s.batterDeg = -std::atan(c.xTop / 4) / kDeg;
    s.gamma = 1;
    s.phiDeg = 30;
    s.crack = CrackRule::kDepth;
    s.crackDepth = c.crack;
    s.ground = c.ground;
    const reference::Wall w = reference::readWall(s);
    const reference::Config config = reference::configAt(w, c.rhoDeg * kDeg);
    ASSERT_EQ(config.exit, c.kind);
    const reference::Trial t = reference::trialAt(w, c.rhoDeg * kDeg, config);
    EXPECT_EQ(t.hasWedge, c.kind != ExitKind::kNone);
    if (!t.hasWedge) continue;
    EXPECT_NEAR(t.exit.x, c.x, 1e-12);
    EXPECT_NEAR(t.exit.y, c.y, 1e-12);
    EXPECT_NEAR(t.crackTop.y, c.kind == ExitKind::kWallTop ? 4 : c.y + c.crack, 1e-12);
  }
}

TEST(ReferenceTrialTest, TheSlopeIsTheThrustsDerivative) {
  // The scan places a smooth maximum at the root of this slope: against a
  // central difference, on a wall where every term varies with the plane.
  GeneralSection s;
  s.height = 6;
  s.batterDeg = 8;
  s.ground = {{2, 7}, {9, 8.5}};
  s.gamma = 18;
  s.phiDeg = 28;
  s.deltaDeg = 12;
  s.cohesion = 4;
  s.adhesion = 6;
  s.crack = CrackRule::kRankine;
  s.kh = 0.1;
  s.kv = -0.05;
  s.loadInertia = true;
  s.surcharge = 5;
  s.loads[kStripLoad] = {{1, 20, 12}};
  s.hasWater = true;
  s.water = {3, 20, 9.81, true};
  const reference::Wall w = reference::readWall(s);
  for (const double rhoDeg : {35.0, 50.0, 65.0, 80.0}) {
    const double rho = rhoDeg * kDeg, h = 1e-6;
    const reference::Config config = reference::configAt(w, rho);
    const auto P = [&](double r) { return reference::trialAt(w, r, config).P; };
    const double difference = (P(rho + h) - P(rho - h)) / (2 * h);
    const reference::ThrustSlope slope = reference::thrustSlopeAt(w, rho, config);
    EXPECT_EQ(slope.P, P(rho)) << rhoDeg;
    EXPECT_NEAR(slope.dP, difference, 1e-6 * std::fabs(difference)) << rhoDeg;
  }
}

// Coulomb's wedge behind a back battered OMEGA under ground rising at
// BETA from T: the triangle O, T, E has the area
// (H / cos OMEGA)^2 cos(OMEGA - BETA) cos(RHO - OMEGA) / (2 sin(RHO - BETA)),
// and P = W sin(RHO - PHI) / cos(RHO - PHI - OMEGA - DELTA).
double coulombThrust(double H, double phi, double delta, double omega, double beta, double rho) {
  const double side = H / std::cos(omega);
  const double W = side * side * std::cos(omega - beta) * std::cos(rho - omega) /
                   (2 * std::sin(rho - beta));
  return W * std::sin(rho - phi) / std::cos(rho - phi - omega - delta);
}

TEST(ReferenceTrialTest, TheScanFindsCoulombsWedge) {
  static const struct {
    double phi, delta, omega, beta;
  } cases[] = {{30, 15, 0, 0}, {32, 20, 12, 10}, {34, -10, -15, 20}, {28, 0, 5, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "PHI " << c.phi << " DELTA " << c.delta << " OMEGA "
                                    << c.omega << " BETA " << c.beta);
    GeneralSection s;
    s.height = 10;
    s.gamma = 1;
    s.phiDeg = c.phi;
    s.deltaDeg = c.delta;
    s.batterDeg = c.omega;
    const double xTop = -10 * std::tan(c.omega * kDeg);
    s.ground = {{xTop + 100, 10 + 100 * std::tan(c.beta * kDeg)}};
    const reference::Scan scan = reference::scanThrust(s);
    ASSERT_FALSE(scan.unbounded);
    // Coulomb's P(RHO) is smooth with one maximum above PHI.
    const auto P = [&](double rho) {
      return coulombThrust(10, c.phi * kDeg, c.delta * kDeg, c.omega * kDeg, c.beta * kDeg,
                           rho * kDeg);
    };
    double lo = c.phi, hi = 90 + c.omega;
    for (int i = 0; i < 200; ++i) {
      const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      (P(m1) < P(m2) ? lo : hi) = P(m1) < P(m2) ? m1 : m2;
    }
    EXPECT_NEAR(scan.P, P(lo), 1e-12 * P(lo));
    EXPECT_NEAR(scan.rhoDeg, lo, 1e-6);
  }
  // Coulomb's K for level ground, PHI 30, DELTA 15, to 17 digits.
  GeneralSection s;
  s.height = 1;
  s.gamma = 2;
  s.phiDeg = 30;
  s.deltaDeg = 15;
  EXPECT_NEAR(reference::scanThrust(s).P, 0.30141664480394884, 1e-15);
}

}  // namespace
