#include "engine/elastic_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/general_section.h"

namespace {

ElasticLoad strip(double from, double to, double q, StripFactor factor = StripFactor::kRigid) {
  return {ElasticKind::kStrip, {from, to, q}, factor, 1};
}
ElasticLoad line(double x, double q) { return {ElasticKind::kLine, {x, q}, {}, 1}; }
ElasticLoad point(double x, double q, double offset) {
  return {ElasticKind::kPoint, {x, q, offset}, {}, 1};
}

// The resultant and its height above the heel against the published
// figures, each to the digits it is given to (tolerances of half a unit
// in the last digit): the line load near the wall (m 0 and 0.4, the edge
// of the near form), at m 0.5 and 1; the strip against a rigid wall and
// the half-space, and open to infinity (q over the whole back: qH at
// H/2); the point load in line with the section (m 0.25 and 0.4) and off
// it.
TEST(ElasticLoadsTest, ResultantsAndTheirHeights) {
  const double offCos2 = 0.2738898530682904;  // cos^2(1.1 atan(4/3))
  static const struct {
    const char* name;
    ElasticLoad load;
    double H, P, ybar, tolP, tolYbar;
  } cases[] = {
      {"line at the back", line(0, 100), 5, 53.8793103, 0.6077055 * 5, 5e-8, 5e-7},
      {"line at m 0.4", line(2, 100), 5, 53.8793103, 0.6077055 * 5, 5e-8, 5e-7},
      {"line at m 0.5", line(2.5, 100), 5, 51.2, 0.5580321 * 5, 1e-9, 5e-7},
      {"line at m 1", line(5, 100), 5, 32.0, 0.4292037 * 5, 1e-9, 5e-7},
      {"strip, rigid", strip(1, 3, 10), 6, 11.4018193, 3.960726, 5e-8, 5e-7},
      {"strip, half-space", strip(1, 3, 10, StripFactor::kHalfSpace), 6, 5.70090965, 3.960726,
       5e-8, 5e-7},
      {"strip from the back, open", strip(0, INFINITY, 10), 6, 60, 3, 1e-12, 1e-12},
      {"point in line", point(1, 100, 0), 4, 0.787496 * 25, 0.58713 * 4, 5e-7 * 25, 5e-6},
      {"point at m 0.4", point(1.6, 100, 0), 4, 0.787496 * 25, 0.58713 * 4, 5e-7 * 25, 5e-6},
      {"point off the section", point(3, 100, 4), 10, 0.787496 * 10 * offCos2, 0.58713 * 10,
       5e-7 * 10, 5e-5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ElasticThrust t = elasticThrust(c.load, c.H);
    EXPECT_NEAR(t.P, c.P, c.tolP);
    EXPECT_NEAR(t.M / t.P, c.ybar, c.tolYbar);
  }
}

// The pressure at a point of the back, each form written out here.
TEST(ElasticLoadsTest, PressureAtADepth) {
  const double pi = 3.141592653589793;
  // Strip 1..3 at z 2: beta = atan(3/2) - atan(1/2), alpha to its bisector.
  const double t1 = std::atan(0.5), t2 = std::atan(1.5);
  const double stripForm = (t2 - t1) - std::sin(t2 - t1) * std::cos(t1 + t2);
  static const struct {
    const char* name;
    ElasticLoad load;
    double H, z, sigma;
  } cases[] = {
      // n 0.5: 0.20 (100/5) 0.5 / 0.41^2.
      {"line near", line(1, 100), 5, 2.5, 0.2 * 20 * 0.5 / (0.41 * 0.41)},
      // m 1, n 0.4: 1.28 (100/5) 0.4 / 1.16^2.
      {"line far", line(5, 100), 5, 2, 1.28 * 20 * 0.4 / (1.16 * 1.16)},
      {"strip, rigid", strip(1, 3, 10), 6, 2, 2 * 10 / pi * stripForm},
      {"strip, half-space", strip(1, 3, 10, StripFactor::kHalfSpace), 6, 2, 10 / pi * stripForm},
      // n 0.5: 0.28 (100/25) 0.25 / 0.41^3.
      {"point near", point(1, 100, 0), 5, 2.5, 0.28 * 4 * 0.25 / (0.41 * 0.41 * 0.41)},
      // m 0.5, n 0.5: 1.77 (100/25) 0.25 0.25 / 0.5^3.
      {"point far", point(2.5, 100, 0), 5, 2.5, 1.77 * 4 * 0.0625 / 0.125},
      {"point off the section", point(0.5, 100, 2), 5, 2.5,
       0.28 * 4 * 0.25 / (0.41 * 0.41 * 0.41) * 0.01257995383923691},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(elasticPressure(c.load, c.H, c.z), c.sigma, 1e-12 * c.sigma);
  }
}

// P and M in closed form are the integrals of the pressure over the back
// (Simpson's rule, 20,000 pieces), across the forms' branches and the
// strip's far edges (where its moment takes t - atan t by its series).
TEST(ElasticLoadsTest, ResultantsIntegrateThePressure) {
  static const ElasticLoad loads[] = {
      line(0.5, 30), line(7, 30),           strip(0, 2, 5),       strip(2, 9, 5),
      strip(70, 95, 5), strip(3, INFINITY, 5), point(0.5, 30, 1), point(6, 30, 2),
  };
  const double H = 5;
  const int n = 20000;
  for (const ElasticLoad& l : loads) {
    SCOPED_TRACE(l.values[0]);
    double P = 0, M = 0;
    for (int i = 0; i <= n; ++i) {
      const double z = H * i / n;
      const double w = (i == 0 || i == n ? 1.0 : i % 2 == 1 ? 4.0 : 2.0) * (H / n) / 3.0;
      P += w * elasticPressure(l, H, z);
      M += w * elasticPressure(l, H, z) * (H - z);
    }
    const ElasticThrust t = elasticThrust(l, H);
    EXPECT_NEAR(t.P, P, 1e-9 * std::fabs(P));
    EXPECT_NEAR(t.M, M, 1e-9 * std::fabs(M));
  }
}

TEST(ElasticLoadsTest, SumOfTheLoads) {
  const ElasticThrust a = elasticThrust(line(1, 10), 4), b = elasticThrust(strip(1, 2, 3), 4);
  const ElasticThrust sum = elasticThrust({line(1, 10), strip(1, 2, 3)}, 4);
  EXPECT_DOUBLE_EQ(sum.P, a.P + b.P);
  EXPECT_DOUBLE_EQ(sum.M, a.M + b.M);
}

TEST(ElasticLoadsTest, Faults) {
  static const struct {
    const char* name;
    ElasticLoad load;
    EarthPressure pressure;
    double batter;
    const char* field;  // "" for none
  } cases[] = {
      {"a line at the back", line(0, 10), EarthPressure::kActive, 0, ""},
      {"at rest", point(1, 10, 2), EarthPressure::kAtRest, 0, ""},
      {"a line in front of T", line(-0.5, 10), EarthPressure::kActive, 0, "line[3].x"},
      {"a strip starting in front", strip(-1, 2, 10), EarthPressure::kActive, 0,
       "strip[3].from"},
      {"a strip ending before it starts", strip(2, 1, 10), EarthPressure::kActive, 0,
       "strip[3].to"},
      {"a negative load", point(1, -1, 0), EarthPressure::kActive, 0, "point[3].q"},
      {"a negative offset", point(1, 1, -2), EarthPressure::kActive, 0, "point[3].offset"},
      {"passive", line(1, 10), EarthPressure::kPassive, 0, "line[3].model"},
      {"battered", line(1, 10), EarthPressure::kActive, 5, "batter"},
      {"battered the other way", line(1, 10), EarthPressure::kActive, -5, "batter"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection s;
    s.height = 5;
    s.pressure = c.pressure;
    s.batterDeg = c.batter;
    ElasticLoad l = c.load;
    l.number = 3;
    s.elasticLoads = {l};
    EXPECT_EQ(checkElasticLoads(s).what(), c.field);
  }
}

}  // namespace
