// The passive wedge: the least thrust over the planes through the heel
// with the reaction at -PHI, against closed forms and against its
// equilibrium written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/mononobe_okabe.h"
#include "engine/thrust_maximum.h"
#include "engine/wall_solution.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// A closed form and the wedge minimum agree to rounding of the search.
constexpr double kClosedForm = 1e-12;

GeneralSection passive(double H, double gamma, double phi, double delta) {
  GeneralSection s;
  s.pressure = EarthPressure::kPassive;
  s.height = H;
  s.gamma = gamma;
  s.phiDeg = phi;
  s.deltaDeg = delta;
  return s;
}

// Ground at BETA from the top of the back to a point beyond any critical
// plane (and, falling, still above the heel).
GeneralSection sloped(double phi, double delta, double omega, double beta) {
  GeneralSection s = passive(10, 1, phi, delta);
  s.batterDeg = omega;
  const double xTop = -10 * std::tan(omega * kDeg);
  const double run = beta < 0 ? 40 : 1000;
  s.ground = {{xTop + run, 10 + run * std::tan(beta * kDeg)}};
  return s;
}

testing::AssertionResult relativelyClose(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within " << relative << " of "
                                     << expected;
}

TEST(PassiveWedgeTest, MatchesCoulombAndMononobeOkabe) {
  // Each pair turns one sign: the batter, the slope, kv.
  static const struct {
    double phi, delta, omega, beta, kh, kv;
    double K;  // the coefficient, where known independently; else 0
  } cases[] = {
      {26, 0, 0, 0, 0, 0, 2.561070604841},
      {30, 22, 0, 0, 0, 0, 6.674815681370},
      {30, 15, 10, 0, 0, 0, 3.802125854764},
      {30, 15, -10, 0, 0, 0, 0},
      {32, 16, 0, 12, 0, 0, 0},
      {32, 16, 0, -12, 0, 0, 0},
      {35, 17.5, 0, 0, 0.2, 0, 6.197053020518},
      {35, 17.5, 0, 0, 0.2, 0.1, 0},
      {35, 17.5, 0, 0, 0.2, -0.1, 0},
      {34, 20, 8, 6, 0.15, -0.05, 0},
  };
  for (const auto& c : cases) {
    GeneralSection s = sloped(c.phi, c.delta, c.omega, c.beta);
    s.kh = c.kh;
    s.kv = c.kv;
    const double K = mononobeOkabePassive(c.phi, c.delta, c.omega, c.beta, c.kh, c.kv);
    if (c.K != 0) {
      EXPECT_TRUE(relativelyClose(K, c.K, kClosedForm)) << c.phi << " " << c.delta;
    }
    const ThrustMaximum m = maximumThrust(makeWedgeFrame(s, s.height, 0.0), nullptr);
    const double closed = 0.5 * s.gamma * s.height * s.height * (1 - c.kv) * K;
    EXPECT_TRUE(relativelyClose(m.P, closed, kClosedForm))
        << "phi " << c.phi << " delta " << c.delta << " omega " << c.omega << " beta " << c.beta
        << " kh " << c.kh << " kv " << c.kv;
  }
}

// P of a plane by the passive equilibrium written out for a vertical back
// under level ground with a surcharge q (no water):
//   P cos(RHO + PHI + DELTA) = ((1 - kv) W + Q) sin(RHO + PHI) - kh W cos(RHO + PHI)
//                              + c L cos PHI + ca H sin(RHO + PHI)
// with W = gamma H^2 / (2 tan RHO), Q = q H / tan RHO, L = H / sin RHO.
double handThrust(const GeneralSection& s, double rho) {
  const double H = s.height, phi = s.phiDeg * kDeg, delta = s.deltaDeg * kDeg;
  const double W = s.gamma * H * H / (2 * std::tan(rho)), Q = s.surcharge * H / std::tan(rho);
  const double L = H / std::sin(rho);
  const double adhesion = std::max(0.0, s.adhesion * H * std::sin(rho + phi));
  const double N = ((1 - s.kv) * W + Q) * std::sin(rho + phi) - s.kh * W * std::cos(rho + phi) +
                   s.cohesion * L * std::cos(phi) + adhesion;
  return N / std::cos(rho + phi + delta);
}

// The least handThrust over RHO in (0, 90 - PHI - DELTA): a fine scan, then
// golden sections around its least sample.
double handMinimum(const GeneralSection& s) {
  const double hi = (90 - s.phiDeg - s.deltaDeg) * kDeg;
  const int n = 2000;
  int best = 1;
  for (int i = 1; i < n; ++i) {
    if (handThrust(s, hi * i / n) < handThrust(s, hi * best / n)) best = i;
  }
  double a = hi * (best - 1) / n, b = hi * (best + 1) / n;
  const double g = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 200; ++i) {
    const double x1 = b - g * (b - a), x2 = a + g * (b - a);
    if (handThrust(s, x1) < handThrust(s, x2)) {
      b = x2;
    } else {
      a = x1;
    }
  }
  return handThrust(s, 0.5 * (a + b));
}

TEST(PassiveWedgeTest, EachTermActsOnTheSideThatResistsThePush) {
  // One case per term (kh away from the wall, kv, cohesion, adhesion, a
  // load), each large enough to move the minimum far beyond the search's
  // rounding.
  static const struct {
    const char* name;
    double kh, kv, cohesion, adhesion, surcharge;
  } cases[] = {
      {"kh", 0.2, 0, 0, 0, 0},         {"kv", 0, 0.15, 0, 0, 0},
      {"kv below 0", 0, -0.15, 0, 0, 0}, {"cohesion", 0, 0, 15, 0, 0},
      {"adhesion", 0, 0, 0, 12, 0},    {"surcharge", 0, 0, 0, 0, 25},
      {"all", 0.1, -0.05, 8, 5, 10},
  };
  for (const auto& c : cases) {
    GeneralSection s = passive(5, 19, 28, 12);
    s.kh = c.kh;
    s.kv = c.kv;
    s.cohesion = c.cohesion;
    s.adhesion = c.adhesion;
    s.surcharge = c.surcharge;
    const ThrustMaximum m = maximumThrust(makeWedgeFrame(s, s.height, 0.0), nullptr);
    EXPECT_TRUE(relativelyClose(m.P, handMinimum(s), 1e-10)) << c.name;
  }
}

TEST(PassiveWedgeTest, CohesiveWallHasNoCrackAndActsWhereItsDiagramPutsIt) {
  // P = K H^2 gamma / 2 + 2 c sqrt(K) H on the Rankine plane at 45 - PHI/2,
  // Kp = 3; the diagram is a trapezoid 2c sqrt(K) to that plus K gamma H.
  GeneralSection s = passive(4, 18, 30, 0);
  s.cohesion = 10;
  s.crack = CrackRule::kRankine;  // a passive wedge has none whatever is asked
  const WallSolution w = solveWall(s, nullptr);
  EXPECT_EQ(w.crackDepth, 0.0);
  EXPECT_TRUE(relativelyClose(w.P, 570.564064606, 1e-11));
  EXPECT_NEAR(w.planeDeg, 30.0, 1e-9);
  EXPECT_TRUE(relativelyClose(w.ybar, 1.4952363, 1e-7));
  EXPECT_TRUE(relativelyClose(w.MOT, w.PAH * w.ybar, 1e-15));
}

TEST(PassiveWedgeTest, WaterTableAddsItsPressureToTheRankineEffectiveStress) {
  // Vertical back, level ground, DELTA 0: the wedge on the Rankine plane
  // gives exactly Kp times the effective overburden plus the water on the back.
  const double H = 6, level = 2.5, gamma = 18, gammaSat = 20, gammaW = 9.81;
  GeneralSection s = passive(H, gamma, 30, 0);
  s.hasWater = true;
  s.water = {level, gammaSat, gammaW, false};
  const double Kp = 3.0, dry = H - level;
  const double effective = gamma * dry * dry / 2 + gamma * dry * level +
                           (gammaSat - gammaW) * level * level / 2;
  const double water = gammaW * level * level / 2;
  const WallSolution w = solveWall(s, nullptr);
  EXPECT_TRUE(relativelyClose(w.PAH, Kp * effective + water, 1e-12));
  EXPECT_TRUE(relativelyClose(w.Uwall, water, 1e-15));
  // The moment about the heel of the same diagram: the dry triangle, and
  // below the table a rectangle, a triangle of the submerged soil and the water's.
  const double top = Kp * gamma * dry;
  const double moment = Kp * gamma * dry * dry / 2 * (level + dry / 3) +
                        top * level * level / 2 +
                        (Kp * (gammaSat - gammaW) + gammaW) * level * level / 2 * level / 3;
  EXPECT_TRUE(relativelyClose(w.MOT, moment, 1e-9));
}

TEST(PassiveWedgeTest, ThrustOnTheBackPointsUpTheWall) {
  // PPH = P cos(OMEGA - DELTA), PPV = P sin(DELTA - OMEGA), up the back;
  // the pressure is a triangle: YBAR = H / 3.
  GeneralSection s = sloped(30, 22, 5, 0);
  const WallSolution w = solveWall(s, nullptr);
  EXPECT_TRUE(relativelyClose(w.PAH, w.P * std::cos((5 - 22) * kDeg), 1e-15));
  EXPECT_TRUE(relativelyClose(w.PAV, w.P * std::sin((22 - 5) * kDeg), 1e-15));
  EXPECT_GT(w.PAV, 0.0);
  EXPECT_TRUE(relativelyClose(w.ybar, s.height / 3, 1e-9));
  EXPECT_TRUE(relativelyClose(w.KAE_MO, mononobeOkabePassive(30, 22, 5, 0, 0, 0), 1e-15));
}

TEST(PassiveWedgeTest, SaysSoWhereNoPlaneBoundsTheResistance) {
  // PHI + DELTA = 90: no plane is admissible, the resistance has no bound;
  // kh beyond tan PHI: the long flat wedges resist less and less, without end.
  GeneralSection s = passive(5, 18, 45, 45);
  EXPECT_TRUE(solveWall(s, nullptr).unbounded);
  EXPECT_TRUE(std::isnan(mononobeOkabePassive(45, 45, 0, 0, 0, 0)));
  s = passive(5, 18, 20, 0);
  s.kh = 0.4;
  EXPECT_TRUE(solveWall(s, nullptr).unbounded);
  s.kh = 0.3;
  EXPECT_FALSE(solveWall(s, nullptr).unbounded);
}

}  // namespace

namespace {

TEST(PassiveWedgeTest, TheLesserOfThePlaneAndTheSpiralGoverns) {
  // Vertical back, level ground, PHI 30: the spiral's K_P 4.0203 at
  // DELTA = PHI / 3 lies below the plane's, which the row keeps as P_planar;
  // at DELTA 0 both are Rankine's 3.
  GeneralSection s = passive(4, 18, 30, 10);
  WallSolveTrace trace;
  const WallSolution w = solveWall(s, &trace);
  const double half = 0.5 * 18 * 16;
  EXPECT_TRUE(w.logSpiralGoverns);
  EXPECT_NEAR(w.K, 4.0203, 1e-4);
  EXPECT_EQ(w.P, w.PlogSpiral);
  EXPECT_TRUE(relativelyClose(w.Pplanar, half * mononobeOkabePassive(30, 10, 0, 0, 0, 0), 1e-12));
  EXPECT_TRUE(relativelyClose(w.PAH, w.P * std::cos(10 * kDeg), 1e-15));
  EXPECT_TRUE(relativelyClose(w.ybar, 4.0 / 3, 1e-15));
  EXPECT_TRUE(std::isnan(w.planeDeg));
  EXPECT_FALSE(trace.logSpiral.empty());
  EXPECT_TRUE(trace.wedge.empty());

  const WallSolution rankine = solveWall(passive(4, 18, 30, 0), nullptr);
  EXPECT_TRUE(relativelyClose(rankine.P, 3 * half, 1e-12));
  EXPECT_TRUE(relativelyClose(rankine.PlogSpiral, 3 * half, 1e-12));
}

}  // namespace
