#include "engine/wedge_terms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

TEST(WedgeTermsTest, AreaAndAreaBelowALevel) {
  // A 2 x 2 square clockwise, and a right triangle with its hypotenuse
  // from (0, 0) to (4, 2), as a wedge's polygon runs.
  const PlanePoint<double> square[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
  const PlanePoint<double> wedge[] = {{0, 0}, {0, 2}, {4, 2}, {4, 2}};  // a repeated vertex
  static const struct {
    const PlanePoint<double>* polygon;
    std::size_t n;
    double level, area, below;
  } cases[] = {
      {square, 4, 0.5, -4, -1},     {square, 4, 2.5, -4, -4}, {square, 4, -1, -4, 0},
      {square, 4, 2.0, -4, -4},     {wedge, 4, 1.0, -4, -1},  // (0,0)-(0,1)-(2,1)
      {wedge, 4, 0.0, -4, 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(polygonArea(c.polygon, c.n), c.area) << c.level;
    EXPECT_DOUBLE_EQ(polygonAreaBelow(c.polygon, c.n, c.level), c.below) << c.level;
  }
  const PlanePoint<double> ccw[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_DOUBLE_EQ(polygonArea(ccw, 4), 4);
}

TEST(WedgeTermsTest, WeightAboveAndBelowTheTable) {
  EXPECT_DOUBLE_EQ(soilWeight(4.0, 1.0, 18.0, 20.0), 3 * 18.0 + 20.0);
  EXPECT_DOUBLE_EQ(soilWeight(4.0, 0.0, 18.0, 20.0), 72.0);
}

TEST(WedgeTermsTest, SurfaceLoadOnTheWedge) {
  // The top of the back at x = -1; the wedge leaves the ground at x = 5.
  SurfaceLoads loads;
  loads.surcharge = 0.5;
  loads.byKind[kStripLoad] = {{2, 3, 10}, {4, INFINITY, 1}, {-3, 0, 2}, {6, 9, 100}};
  loads.byKind[kLineLoad] = {{-2, 1000}, {-1, 7}, {5, 30}, {5.5, 300}};
  // 0.5 * 6 + 10 * 1 + 1 * 1 + 2 * 1 (from T on) + 7 (at T) + 30 (at the exit).
  EXPECT_DOUBLE_EQ(surfaceLoad(loads, -1.0, 5.0, 5.0), 3 + 10 + 1 + 2 + 7 + 30);
  // A reference below the exit's load leaves it off.
  EXPECT_DOUBLE_EQ(surfaceLoad(loads, -1.0, 5.0, 4.9), 3 + 10 + 1 + 2 + 7);
  // The reference, not a rounded exit, decides whether a strip is reached:
  // an exit a hair short of the strip from 4 still carries its slope.
  EXPECT_DOUBLE_EQ(surfaceLoad(loads, -1.0, Dual(3.9999999999, 1.0), 4.5).d, 0.5 + 1);
  // The derivative along the exit: the surcharge and the open strip.
  const Dual q = surfaceLoad(loads, -1.0, Dual(5.0, 1.0), 5.0);
  EXPECT_DOUBLE_EQ(q.d, 0.5 + 1);
  // An exit at T carries nothing but the line load at T.
  EXPECT_DOUBLE_EQ(surfaceLoad(loads, -1.0, -1.0, -1.0), 7);
  // Strips wholly in front of T, however far, or ending at T add nothing.
  SurfaceLoads front;
  front.byKind[kStripLoad] = {{-5, -2, 1}, {-1e9, -1e8, 1}, {-4, -1, 3}};
  EXPECT_EQ(surfaceLoad(front, -1.0, 5.0, 5.0), 0.0);
  EXPECT_EQ(surfaceLoad(front, -1.0, Dual(5.0, 1.0), 5.0).d, 0.0);
}

TEST(WedgeTermsTest, PoreForceOnThePlane) {
  // A plane of length 10 rising 6 (sin 0.6).
  static const struct {
    double level, expected;
  } cases[] = {
      {4, 9.81 * (10 * 4 / 6.0) * 2},  // wet for 4/6 of its length, pressure falling to 0
      {6, 9.81 * 10 * 3},              // wet to its end
      {8, 9.81 * 10 * (8 - 3)},        // under the table throughout: a trapezoid
      {0, 0},
      {-1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(poreForce(10.0, 6.0, c.level, 9.81), c.expected, 1e-12) << c.level;
  }
  EXPECT_EQ(poreForce(0.0, 0.0, 4.0, 9.81), 0.0) << "an empty plane";
}

TEST(WedgeTermsTest, WaterOnTheBackAndInTheCrack) {
  EXPECT_DOUBLE_EQ(wallWaterForce(4, 6, 0, 9.81), 0.5 * 9.81 * 16);
  EXPECT_DOUBLE_EQ(wallWaterForce(4, 6, 30, 9.81), 0.5 * 9.81 * 16 / std::cos(30 * kDeg));
  EXPECT_DOUBLE_EQ(wallWaterForce(8, 6, 0, 9.81), 0.5 * 9.81 * 36) << "no higher than the back";
  EXPECT_EQ(wallWaterForce(-2, 6, 0, 9.81), 0.0) << "a table below the heel";
  EXPECT_DOUBLE_EQ(crackWaterForce(2.0, 9.81), 0.5 * 9.81 * 4);
}

TEST(WedgeTermsTest, CrackDepthAndTheBackBelowIt) {
  static const struct {
    double c, gamma, phi, q, expected;
  } cases[] = {
      {10, 18, 20, 0, 1.5868311186023494},        // 2c / (gamma tan 35)
      {10, 18, 20, 9, 1.5868311186023494 - 0.5},  // less q / gamma
      {10, 18, 0, 0, 20.0 / 18},                  // undrained: Ka = 1
      {1, 18, 20, 100, 0},                        // never negative
      {0, 18, 30, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rankineCrackDepth(c.c, c.gamma, c.phi, c.q), c.expected, 1e-15) << c.phi;
  }
  EXPECT_DOUBLE_EQ(wallLengthBelowCrack(6, 1.5, 0), 4.5);
  EXPECT_DOUBLE_EQ(wallLengthBelowCrack(6, 1.5, -20), 4.5 / std::cos(20 * kDeg));
  EXPECT_EQ(wallLengthBelowCrack(1, 1.5, 0), 0.0);
}

}  // namespace
