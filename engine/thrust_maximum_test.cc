#include "engine/thrust_maximum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/test_section.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

WedgeFrame frameOf(const GeneralSection& s) {
  return makeWedgeFrame(s, s.height, sectionCrackDepth(s));
}

// P of the plane at rhoDeg as the engine's terms give it, or NaN where
// cos(RHO - PHI - OMEGA - DELTA) <= 0.
double thrustAt(const WedgeFrame& f, double rhoDeg) {
  const double c = std::cos(rhoDeg * kDeg), s = std::sin(rhoDeg * kDeg);
  const ExitPlace place = findExit(f, c, s);
  const double x = evaluateTrial(f, place, c, s, INFINITY).exit.x;
  const TrialForces<double> t = evaluateTrial(f, place, c, s, x);
  return t.D > 0.0 ? t.P : NAN;
}

GeneralSection base(double H, double phi, double delta) { return baseSection(H, phi, delta); }

// Sections whose P(RHO) has several maxima, kinks and jumps.
struct Tricky {
  const char* name;
  GeneralSection s;
};

std::vector<Tricky> trickySections() {
  std::vector<Tricky> t;
  GeneralSection s = base(6, 30, 10);
  s.ground = {{3, 7.5}, {9, 7.5}, {14, 12}};  // a slope, a bench, a steeper slope
  s.loads[kStripLoad] = {{9, INFINITY, 12}};
  s.loads[kLineLoad] = {{5, 40}};
  t.push_back({"bench, strip and line", s});
  s = base(6, 28, 0);
  s.ground = {{1.5, 6.75}, {6, 6.75}, {10, 9}, {30, 9}};
  s.loads[kLineLoad] = {{7, 80}, {12, 30}};
  s.cohesion = 5;
  s.crack = CrackRule::kRankine;
  s.hasWater = true;
  s.water = {3, 20, 9.81, true};
  t.push_back({"crack, water, two lines", s});
  s = base(8, 32, 20);
  s.batterDeg = 12;
  s.ground = {{-1, 9}, {4, 9.2}};
  s.kh = 0.15;
  s.kv = -0.05;
  s.loads[kLineLoad] = {{-0.5, 60}};
  t.push_back({"overhanging back, line over the heel", s});
  s = base(8, 32, 20);
  s.batterDeg = -15;
  s.ground = {{4, 9}, {10, 9}};
  s.surcharge = 10;
  s.loadInertia = true;
  s.kh = 0.1;
  t.push_back({"back leaning into the soil", s});
  // pawedge's section: a slope to G, the surcharge as a strip from G; the
  // maximum lies just beyond G, where rounding can put the plane through G
  // a hair short of the strip.
  s = base(25.3843, 36.1723, 4.1740);
  s.gamma = 0.1137;
  s.ground = {{18.4909, 29.6654}};
  s.loads[kStripLoad] = {{18.4909, INFINITY, 0.4062}};
  t.push_back({"pawedge's section", s});
  s = base(5, 35, 0);
  s.ground = {{4, 8}, {6, 5.5}, {20, 5.5}};  // a berm: the ground falls behind it
  s.loads[kStripLoad] = {{12, 16, 50}};
  t.push_back({"berm and a strip", s});
  s = base(6, 30, 10);
  s.ground = {{2, 7}, {12, 8}};
  s.loads[kTrapezoidLoad] = {{-1, 4, 60, 0}, {5, 9, 10, 90}};
  s.loads[kLineLoad] = {{6, 20}};
  t.push_back({"trapezoids falling from behind T and rising beyond", s});
  return t;
}

TEST(ThrustMaximumTest, NoPlaneOfADenseScanBeatsTheMaximum) {
  for (const Tricky& t : trickySections()) {
    SCOPED_TRACE(t.name);
    const WedgeFrame f = frameOf(t.s);
    const ThrustMaximum m = maximumThrust(f, nullptr);
    ASSERT_FALSE(m.unbounded);
    double scan = -INFINITY, scanRho = NAN;
    const double hi = 90 + t.s.batterDeg;
    for (int i = 1; i < 200000; ++i) {
      const double rho = hi * i / 200000;
      const double p = thrustAt(f, rho);
      if (p > scan) {
        scan = p;
        scanRho = rho;
      }
    }
    EXPECT_GE(m.P, scan - 1e-9 * std::fabs(scan)) << "the scan found " << scan << " at " << scanRho;
    EXPECT_LE(m.P, scan + 1e-3 * std::fabs(scan)) << "at " << m.rhoDeg << ", scan at " << scanRho;
  }
}

TEST(ThrustMaximumTest, TheSlopeCarriedAlongIsTheThrustsSlope) {
  // The derivative refined on must be the derivative: against a central
  // difference, at planes inside smooth pieces.
  for (const Tricky& t : trickySections()) {
    SCOPED_TRACE(t.name);
    const WedgeFrame f = frameOf(t.s);
    for (const double rho : {20.3, 35.7, 48.1, 63.9, 77.2}) {
      const double c = std::cos(rho * kDeg), s = std::sin(rho * kDeg);
      const ExitPlace place = findExit(f, c, s);
      const double x = evaluateTrial(f, place, c, s, INFINITY).exit.x;
      const Dual r = Dual(rho, 1.0) * kDeg;
      const TrialForces<Dual> d = evaluateTrial(f, place, cos(r), sin(r), x);
      const double h = 1e-6;
      const auto at = [&](double a) {
        return evaluateTrial(f, place, std::cos(a * kDeg), std::sin(a * kDeg), x).P;
      };
      const double difference = (at(rho + h) - at(rho - h)) / (2 * h);
      EXPECT_NEAR(d.P.d, difference, 1e-5 * (1 + std::fabs(difference))) << rho;
    }
  }
}

TEST(ThrustMaximumTest, APlaneThroughAKinkIsComputedThroughIt) {
  // A heavy line load close to the wall: P jumps up where the plane passes
  // below it, and the maximum is that plane.
  GeneralSection s = base(6, 30, 0);
  s.loads[kLineLoad] = {{1.5, 200}};
  ThrustSearchTrace trace;
  const WedgeFrame f = frameOf(s);
  ThrustMaximum m = maximumThrust(f, &trace);
  EXPECT_EQ(m.at, (PlaneAt{PlaneSite::kLoad, 1, kLineLoad}));
  EXPECT_DOUBLE_EQ(m.rhoDeg, std::atan2(6.0, 1.5) / kDeg);
  EXPECT_EQ(m.forces.exit.x, 1.5) << "the plane ends under the load itself";
  EXPECT_DOUBLE_EQ(m.forces.Q, 200);
  ASSERT_EQ(trace.kinksDeg.size(), 1u);
  EXPECT_EQ(trace.kinksDeg[0], m.rhoDeg);

  // A strip's end and a ground point: a strip of 40 from x = 2 on a level
  // ground makes the wedge that reaches x = 2 the critical one.
  s = base(6, 30, 0);
  s.loads[kStripLoad] = {{2, INFINITY, 40}};
  m = maximumThrust(frameOf(s), nullptr);
  EXPECT_EQ(m.at, (PlaneAt{PlaneSite::kInterior, 0}));
  s.ground = {{2, 6}, {3, 6.5}};
  s.loads[kStripLoad] = {{2, 3, 0.0}};
  s.loads[kLineLoad] = {{2, 200}};
  m = maximumThrust(frameOf(s), nullptr);
  EXPECT_EQ(m.at, (PlaneAt{PlaneSite::kLoad, 1, kLineLoad})) << "a load at a ground point names the load";

  // A trapezoid rising steeply to its far end: the wedge that just takes
  // all of it is the critical one, through the ground under that end.
  s = base(6, 30, 0);
  s.loads[kTrapezoidLoad] = {{0.5, 1, 0, 0}, {1.5, 2.5, 0, 300}};
  trace = {};
  m = maximumThrust(frameOf(s), &trace);
  EXPECT_EQ(m.at, (PlaneAt{PlaneSite::kLoad, 2, kTrapezoidLoad}));
  EXPECT_DOUBLE_EQ(m.rhoDeg, std::atan2(6.0, 2.5) / kDeg);
  EXPECT_EQ(m.forces.exit.x, 2.5);
  EXPECT_DOUBLE_EQ(m.forces.Q, 150);
  // Each end of each trapezoid is a kink, and nothing else.
  ASSERT_EQ(trace.kinksDeg.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(trace.kinksDeg[i], std::atan2(6.0, std::vector{2.5, 1.5, 1.0, 0.5}[i]) / kDeg);
  }
}

TEST(ThrustMaximumTest, SteepSeismicPlanesBelowPhi) {
  // PHI 30, DELTA 15, a 15 degree slope, kh 0.25: the critical plane lies
  // below PHI.
  GeneralSection s = base(10, 30, 15);
  s.ground = {{1000, 10 + 1000 * std::tan(15 * kDeg)}};
  s.kh = 0.25;
  const ThrustMaximum m = maximumThrust(frameOf(s), nullptr);
  ASSERT_FALSE(m.unbounded);
  EXPECT_LT(m.rhoDeg, 30.0);
  EXPECT_GT(m.P, 0.0);
}

TEST(ThrustMaximumTest, UnboundedThrust) {
  static const struct {
    const char* name;
    double kh, kv, delta, cohesion;
    bool unbounded;
  } cases[] = {
      {"PSI above PHI", 0.6, 0, 15, 0, true},
      {"PSI just below PHI", 0.57, 0, 15, 0, false},
      {"kv turns PSI past PHI", 0.5, 0.2, 15, 0, true},  // atan(0.5 / 0.8) = 32 degrees
      {"cohesion holds it", 0.6, 0, 15, 20, false},
      {"DELTA below -PHI", 0, 0, -40, 0, true},  // the denominator vanishes at 80 degrees
  };
  for (const auto& c : cases) {
    GeneralSection s = base(6, 30, c.delta);
    s.kh = c.kh;
    s.kv = c.kv;
    s.cohesion = c.cohesion;
    const ThrustMaximum m = maximumThrust(frameOf(s), nullptr);
    EXPECT_EQ(m.unbounded, c.unbounded) << c.name;
    EXPECT_EQ(std::isnan(m.P), c.unbounded) << c.name;
  }
}

}  // namespace
