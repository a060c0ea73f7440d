#include "engine/mononobe_okabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(MononobeOkabeTest, ASlopeAtPhiLessPsiStillHasItsRoot) {
  // BETA = PHI - PSI: the root's numerator is 0, the coefficient
  // cos^2(PHI - OMEGA) / (cos^2 OMEGA cos(DELTA + OMEGA)); static here.
  const double deg = std::numbers::pi / 180;
  EXPECT_DOUBLE_EQ(mononobeOkabe(30, 10, 0, 30, 0, 0),
                   std::cos(30 * deg) * std::cos(30 * deg) / std::cos(10 * deg));
  EXPECT_TRUE(std::isnan(mononobeOkabe(30, 10, 0, 30.001, 0, 0))) << "steeper: no root";
}

TEST(MononobeOkabeTest, MatchesTheLargestThrustOfThePlanarWedge) {
  // KAE found without the closed form: the triangle of a unit back under
  // ground rising at BETA from its top T = (-tan OMEGA, 1), cut by the plane
  // at RHO, has W = gamma r (cos RHO + sin RHO tan OMEGA) / 2 with
  // r = (1 + tan OMEGA tan BETA) / (sin RHO - cos RHO tan BETA); its force
  // polygon (P at OMEGA + DELTA below the horizontal, the reaction at PHI to
  // the plane's normal, kh W toward the wall, (1 - kv) W down) gives
  //   P = W (kh cos(RHO-PHI) + (1-kv) sin(RHO-PHI)) / cos(RHO-PHI-OMEGA-DELTA),
  // and KAE = max over RHO of P / ((1 - kv) gamma / 2), the root of dP/dRHO
  // found in python3 with 40-digit mpmath. Each pair differs only in the
  // batter's sign, and kv < 0 puts (1 - kv) > 1 into the seismic angle.
  static const struct {
    double phi, delta, omega, beta, kh, kv, kae;
  } cases[] = {
      {35, 20, 10, 10, 0.15, -0.05, 0.50489891392631189},
      {35, 20, -10, 10, 0.15, -0.05, 0.30522350188126812},
      {30, 15, 10, 5, 0.2, 0.1, 0.63176031407253289},
      {30, 15, -10, 5, 0.2, 0.1, 0.44036047661213113},
      {30, 15, 0, 0, 0.2, 0.1, 0.47388664561144542},
      {30, 15, 0, 0, 0.2, -0.1, 0.43510378881017031},
  };
  for (const auto& c : cases) {
    const double kae = mononobeOkabe(c.phi, c.delta, c.omega, c.beta, c.kh, c.kv);
    EXPECT_NEAR(kae, c.kae, 1e-13 * c.kae)
        << "PHI " << c.phi << " DELTA " << c.delta << " OMEGA " << c.omega << " BETA " << c.beta
        << " kh " << c.kh << " kv " << c.kv;
  }
}

}  // namespace
