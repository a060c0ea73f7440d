#include "engine/at_rest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/angles.h"
#include "engine/test_section.h"

namespace {

// A dry wall 6 high with ground rising at betaDeg from the top of the back.
GeneralSection slopedWall(double phiDeg, double betaDeg) {
  GeneralSection s = baseSection(6, phiDeg, 0);
  if (betaDeg != 0) s.ground = {{10, 6 + 10 * std::tan(radians(betaDeg))}};
  return s;
}

// K0 from PHI, OCR and the ground's rise, and on a dry wall the triangle
// K0 gamma H^2 / 2 acting at H / 3 whatever K0 is.
TEST(AtRestTest, CoefficientAndDryThrust) {
  static const struct {
    double phiDeg, ocr, betaDeg, K0;
  } cases[] = {
      {30, 2, 0, 0.707107},
      {25, 8, 0, 1.390354},  // OCR's exponent is sin PHI (with 0.5 it would be 1.633)
      {30, 1, 10, 0.586824},
      {35, 2, 15, 0.798855},
      // Capped at the passive coefficient (uncapped 3.1787).
      {20, 100, 0, 2.039607},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "PHI " << c.phiDeg << " OCR " << c.ocr << " BETA "
                                    << c.betaDeg);
    const GeneralSection s = slopedWall(c.phiDeg, c.betaDeg);
    ASSERT_TRUE(checkAtRest(s, c.ocr).ok());
    const AtRestThrust r = atRestThrust(s, c.ocr);
    EXPECT_NEAR(r.K0, c.K0, 1e-6);
    EXPECT_NEAR(r.betaDeg, c.betaDeg, 1e-12);
    const double triangle = r.K0 * 18 * 6 * 6 / 2;
    EXPECT_NEAR(r.PAH, triangle, 1e-12 * triangle);
    EXPECT_NEAR(r.ybar, 2.0, 1e-12);
    EXPECT_NEAR(r.M, triangle * 2.0, 1e-12 * triangle);
    EXPECT_EQ(r.pTop, 0.0);
    EXPECT_NEAR(r.pHeel, r.K0 * 18 * 6, 1e-12);
  }
}

// The thrust as the sum of its pieces, each a resultant at its height above
// the heel, on a wall 6 high of PHI 30 (K0 0.5) and gamma 18.
TEST(AtRestTest, ThrustFromItsPieces) {
  constexpr double K0 = 0.5, g = 18, H = 6, q = 10, gs = 20, gw = 10;
  constexpr double zw = 3, hw = H - zw;  // a table at mid-height
  struct Piece {
    double force, arm;
  };
  static const struct {
    const char* name;
    double surcharge;
    bool water;
    double cohesion;
    std::vector<Piece> pieces;
    double pTop, pWater, pHeel;
  } cases[] = {
      {"surcharge", q, false, 0,
       {{K0 * q * H, H / 2}, {K0 * g * H * H / 2, H / 3}},
       K0 * q, NAN, K0 * q + K0 * g * H},
      {"table at mid-height", 0, true, 0,
       {{K0 * g * zw * zw / 2, hw + zw / 3},      // dry soil above
        {K0 * g * zw * hw, hw / 2},               // its weight on the soil below
        {K0 * (gs - gw) * hw * hw / 2, hw / 3},   // submerged soil below
        {gw * hw * hw / 2, hw / 3}},              // the water
       0, K0 * g * zw, K0 * g * zw + K0 * (gs - gw) * hw + gw * hw},
      {"surcharge and table", q, true, 0,
       {{K0 * q * H, H / 2},
        {K0 * g * zw * zw / 2, hw + zw / 3},
        {K0 * g * zw * hw, hw / 2},
        {K0 * (gs - gw) * hw * hw / 2, hw / 3},
        {gw * hw * hw / 2, hw / 3}},
       K0 * q, K0 * q + K0 * g * zw, K0 * q + K0 * g * zw + K0 * (gs - gw) * hw + gw * hw},
      // Cohesion and adhesion do not lower the pressure at rest.
      {"cohesive", 0, false, 25,
       {{K0 * g * H * H / 2, H / 3}},
       0, NAN, K0 * g * H},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection s = baseSection(H, 30, 0);
    s.surcharge = c.surcharge;
    s.cohesion = s.adhesion = c.cohesion;
    s.crack = c.cohesion > 0 ? CrackRule::kRankine : CrackRule::kNone;
    if (c.water) {
      s.hasWater = true;
      s.water.level = H - zw;
      s.water.gammaSat = gs;
      s.water.gammaW = gw;
    }
    ASSERT_TRUE(checkAtRest(s, 1).ok());
    const AtRestThrust r = atRestThrust(s, 1);
    double force = 0, moment = 0;
    for (const Piece& p : c.pieces) {
      force += p.force;
      moment += p.force * p.arm;
    }
    EXPECT_NEAR(r.PAH, force, 1e-12 * force);
    EXPECT_NEAR(r.M, moment, 1e-12 * moment);
    EXPECT_NEAR(r.ybar, moment / force, 1e-12);
    EXPECT_NEAR(r.pTop, c.pTop, 1e-12);
    EXPECT_EQ(r.hasWaterTable, c.water);
    if (c.water) {
      EXPECT_EQ(r.waterDepth, zw);
      EXPECT_NEAR(r.pWater, c.pWater, 1e-12);
    }
    EXPECT_NEAR(r.pHeel, c.pHeel, 1e-12);
  }
}

// What an at-rest thrust cannot carry, each named by its key; and what it
// takes as it stands.
TEST(AtRestTest, RefusesByKey) {
  using Edit = void (*)(GeneralSection&);
  static const struct {
    const char* name;
    Edit edit;
    double ocr;
    const char* field;  // "" where the wall is taken
  } cases[] = {
      {"plain", [](GeneralSection&) {}, 1, ""},
      {"the section's own rules first", [](GeneralSection& s) { s.height = 0; s.kh = 1; }, 1,
       "height"},
      {"battered", [](GeneralSection& s) { s.batterDeg = 5; }, 1, "batter"},
      {"ground falling from T", [](GeneralSection& s) { s.ground = {{5, 5.5}}; }, 1,
       "ground[1]"},
      {"a bench", [](GeneralSection& s) { s.ground = {{5, 8}, {9, 8}, {12, 9}}; }, 1,
       "ground[3]"},
      {"level ground by points", [](GeneralSection& s) { s.ground = {{5, 6}, {9, 6}}; }, 1, ""},
      {"a plane, level beyond", [](GeneralSection& s) { s.ground = {{5, 8}, {9, 8}}; }, 1, ""},
      {"a crack of given depth",
       [](GeneralSection& s) {
         s.crack = CrackRule::kDepth;
         s.crackDepth = 1;
       },
       1, "crack"},
      {"a crack of no depth",
       [](GeneralSection& s) { s.crack = CrackRule::kDepth; }, 1, ""},
      {"the default crack with cohesion",
       [](GeneralSection& s) {
         s.cohesion = 10;
         s.crack = CrackRule::kRankine;
       },
       1, ""},
      {"wall friction", [](GeneralSection& s) { s.deltaDeg = 10; }, 1, "delta"},
      {"kh", [](GeneralSection& s) { s.kh = 0.1; }, 1, "kh"},
      {"kv", [](GeneralSection& s) { s.kv = -0.1; }, 1, "kv"},
      {"a strip", [](GeneralSection& s) { s.loads[kStripLoad] = {{1, 2, 3}}; }, 1, "strip[1]"},
      {"a line load", [](GeneralSection& s) { s.loads[kLineLoad] = {{1, 3}}; }, 1, "line[1]"},
      {"a trapezoid", [](GeneralSection& s) { s.loads[kTrapezoidLoad] = {{1, 2, 3, 0}}; }, 1,
       "trapezoid[1]"},
      {"OCR below 1", [](GeneralSection&) {}, 0.999, "ocr"},
      {"OCR NaN", [](GeneralSection&) {}, NAN, "ocr"},
      {"OCR infinite", [](GeneralSection&) {}, INFINITY, "ocr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection s = baseSection(6, 30, 0);
    c.edit(s);
    const Status st = checkAtRest(s, c.ocr);
    EXPECT_EQ(st.ok(), *c.field == '\0') << st.ToString();
    if (!st.ok()) {
      EXPECT_EQ(st.what(), c.field) << st.message();
    }
  }
}

}  // namespace
