#include "engine/wall_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// Coulomb's K for level ground, PHI 30, DELTA 15.
constexpr double kCoulombDelta15 = 0.30141664480394884;

testing::AssertionResult closeTo(double actual, double expected, double relative) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << actual << " is not within " << relative
                                     << " relative of " << expected << " (off by "
                                     << std::fabs(actual - expected) / std::fabs(expected) << ")";
}

GeneralSection level(double H, double gamma, double phi, double delta) {
  GeneralSection s;
  s.height = H;
  s.gamma = gamma;
  s.phiDeg = phi;
  s.deltaDeg = delta;
  return s;
}

// Ground rising at betaDeg from the top of the back, to a point far beyond
// any critical plane.
GeneralSection planar(double phi, double delta, double omega, double beta) {
  GeneralSection s = level(10, 1, phi, delta);
  s.batterDeg = omega;
  const double xTop = -10 * std::tan(omega * kDeg);
  s.ground = {{xTop + 1000, 10 + 1000 * std::tan(beta * kDeg)}};
  return s;
}

GeneralSection seismic(double kh) {
  GeneralSection s = level(1, 2, 30, 15);
  s.kh = kh;
  return s;
}

GeneralSection cohesive() {
  GeneralSection s = level(6, 18, 20, 0);
  s.cohesion = 10;
  s.crack = CrackRule::kRankine;
  return s;
}

GeneralSection surcharged() {
  GeneralSection s = level(15, 0.12, 30, 0);
  s.surcharge = 1.0;
  return s;
}

GeneralSection watered() {
  GeneralSection s = level(6, 18, 30, 0);
  s.hasWater = true;
  s.water = {4, 20, 9.81, false};
  return s;
}

GeneralSection lineLoaded() {
  GeneralSection s = level(6, 18, 30, 0);
  s.loads[kLineLoad] = {{2, 50}};
  return s;
}

GeneralSection shaken(GeneralSection s, double kh, double kv) {
  s.kh = kh;
  s.kv = kv;
  return s;
}

GeneralSection surchargedUnderKh(bool loadInertia) {
  GeneralSection s = shaken(level(6, 18, 30, 15), 0.2, 0.1);
  s.surcharge = 10;
  s.loadInertia = loadInertia;
  return s;
}

GeneralSection adhering() {
  GeneralSection s = level(6, 18, 30, 0);
  s.adhesion = 10;
  return s;
}

// A crack 1.5 deep, full of water, over a table at 5, with cohesion below.
GeneralSection waterInTheCrack() {
  GeneralSection s = level(6, 18, 30, 0);
  s.cohesion = 10;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 1.5;
  s.hasWater = true;
  s.water = {5, 20, 9.81, true};
  return s;
}

// A light strip far out, then a heavy one from 0.5 to 2.5 whose far end
// the critical plane passes under.
GeneralSection twoStrips() {
  GeneralSection s = level(6, 18, 30, 0);
  s.loads[kStripLoad] = {{20, 30, 5}, {0.5, 2.5, 50}};
  return s;
}

// A crack 5.5 deep behind a back 5 high under ground rising to (6, 12):
// the crack reaches below the heel, yet planes under the rising ground
// still cut a wedge.
GeneralSection crackBelowTheHeel() {
  GeneralSection s = level(5, 0.12, 30, 0);
  s.ground = {{6, 12}};
  s.crack = CrackRule::kDepth;
  s.crackDepth = 5.5;
  return s;
}

// A Rankine crack of 2 c / (gamma tan(45 - PHI/2)) = 6.35 behind a back 5
// high under level ground: no plane cuts intact soil. With a table at 3,
// and the crack (down the back itself) full of water or not.
GeneralSection backInTheCrack(bool wet, bool filled = false) {
  GeneralSection s = level(5, 18, 20, 0);
  s.cohesion = 40;
  s.crack = CrackRule::kRankine;
  if (wet) {
    s.hasWater = true;
    s.water = {3, 20, 9.81, filled};
  }
  return s;
}

// PHI 30, DELTA 15, ground rising at 15 degrees from the top of a back 6
// high, kh 0.25, and a line load of 100 at x = 30.2468.
GeneralSection lineLoadOnASeismicSlope() {
  GeneralSection s = shaken(level(6, 18, 30, 15), 0.25, 0);
  s.ground = {{1000, 6 + 1000 * std::tan(15 * kDeg)}};
  s.loads[kLineLoad] = {{30.2468, 100}};
  return s;
}

// P of the plane through the ground under that line load with the load
// just off the wedge: the wedge is the triangle (0, 0), (0, 6), (x, y), of
// weight gamma 6 x / 2, and P cos(RHO-PHI-DELTA) = W (kh cos(RHO-PHI) +
// sin(RHO-PHI)).
double unloadedSideOfTheLineLoad() {
  const double x = 30.2468, y = 6 + x * std::tan(15 * kDeg);
  const double rho = std::atan2(y, x), phi = 30 * kDeg, delta = 15 * kDeg;
  const double W = 18 * 6 * x / 2;
  return W * (0.25 * std::cos(rho - phi) + std::sin(rho - phi)) / std::cos(rho - phi - delta);
}

TEST(WallSolutionTest, ClosedForms) {
  // Expected values from the closed forms (Coulomb, Mononobe-Okabe,
  // Rankine/Bell, effective stress plus water), evaluated to 40 digits;
  // the planes of the planar sections from the stationary point of
  // Coulomb's P(RHO); on a planar section every top's P grows as s^2, so
  // YBAR is H/3 whatever the batter. The line load's YBAR integrates the kinked PAH(s)
  // of the same closed form between its switches. NaN: not checked.
  //
  // Mononobe-Okabe with kv: the wedge's force polygon, P cos(RHO-PHI-OMEGA-
  // DELTA) = W (kh cos(RHO-PHI) + (1-kv) sin(RHO-PHI)), maximised over RHO
  // in python3 (40-digit mpmath, the root of dP/dRHO), gives P / (gamma
  // H^2 / 2) = (1 - kv) KAE and the plane; K, which divides by (1 - kv)
  // too, is KAE itself, and agrees with the closed form to 30 digits. The
  // battered pairs differ only in OMEGA's sign (ground rising at 5).
  //
  // Load inertia, H 6, gamma 18, q 10, kh 0.2, kv 0.1: with it the load
  // moves with the soil, W + Q = (gamma H^2/2 + q H) cot RHO, a soil of
  // gamma + 2q/H, so P = (1-kv) KAE (gamma H^2/2 + q H) = 0.9 KAE 384 on
  // Mononobe-Okabe's plane. Without it, with a = gamma H^2/2 = 324,
  //   P cos(RHO-PHI-DELTA) = cot RHO (kh a cos(RHO-PHI) + A sin(RHO-PHI)),
  // A = (1-kv) a + q H = 351.6: Mononobe-Okabe for a weight A cot RHO
  // under kh' = kh a / A, kv' = 0 (PSI' = 10.44 degrees), so
  // P = A KAE(kh', 0) = 153.778..., on that seismic angle's own plane.
  //
  // Adhesion ca on a vertical back under level ground, DELTA 0, no crack:
  // the wedge's polygon gives P = (W - ca H) tan(RHO-PHI), W = a cot RHO,
  // a = gamma H^2/2, b = ca H. dP/dRHO = 0 reduces to
  // a sin PHI cos(2 RHO - PHI) = b sin^2 RHO, i.e. with THETA = 2 RHO,
  //   (a sin PHI cos PHI + b/2) cos THETA + a sin^2 PHI sin THETA = b/2,
  // THETA = atan2(a sin^2 PHI, a sin PHI cos PHI + b/2) + acos((b/2) / R),
  // R the root of the squares' sum of the two coefficients: for H 6,
  // gamma 18, PHI 30, ca 10, RHO = 53.14 degrees, clearly steeper than
  // PHI + OMEGA, and P = (324 cot RHO - 60) tan(RHO - 30).
  //
  // The crack of depth zc full of water (Fc = gammaW zc^2/2) over a table
  // at hw between the crack's foot h = H - zc and the ground, c below the
  // crack: for a plane leaving at x = h cot RHO the wedge weighs
  // gamma x (H - h/2) + (gammaSat - gamma) x (hw - h/2), the pore force is
  // U = gammaW (h / sin RHO)(hw - h/2), the back carries Uw = gammaW hw^2/2.
  // With sin PHI / (sin RHO cos(RHO-PHI)) = 1 - tan(RHO-PHI)/tan RHO and
  // tan(RHO-PHI)/tan RHO = 1 - 2 sin PHI / (S + sin PHI), S = sin(2 RHO - PHI),
  //   P = M - 2 (M sin PHI + c h cos PHI) / (S + sin PHI) + N + Fc - Uw,
  // M = gamma h (H - h/2) + (gammaSat - gamma - gammaW) h (hw - h/2),
  // N = gammaW h (hw - h/2): largest at S = 1, RHO = 45 + PHI/2, where
  //   P = Ka M - 2 c sqrt(Ka) h + N + Fc - Uw,  Ka = tan^2(45 - PHI/2).
  // For H 6, zc 1.5, hw 5, gamma 18, gammaSat 20, gammaW 9.81, PHI 30,
  // c 10: P = 26.88... (15.85... without the crack's water), PAH = P + Uw.
  //
  // The second strip's far end: for H 6, gamma 18, PHI 30, DELTA 0, a
  // plane leaving at x has P = (gamma H x/2 + Q(x)) tan(RHO - PHI). At the
  // plane through (2.5, 6), Q = 50 (2.5 - 0.5) = 100; dP/dRHO is +1.43 per
  // degree just below it (the whole strip on the wedge) and -3.27 just
  // above (the strip shrinking with the wedge), and a scan of RHO finds no
  // larger P: P = 235 tan(atan2(6, 2.5) - 30 degrees).
  //
  // PHI 0 without cohesion, vertical back, level ground: P cos RHO = W sin
  // RHO with W = gamma H^2 / (2 tan RHO), so P = gamma H^2 / 2 on every
  // plane: finite (K = 1), acting at H/3.
  //
  // A crack below the heel under rising ground (crackBelowTheHeel): the
  // lowered ground runs from (0, -0.5) to (6, 6.5) and on level. A plane
  // flatter than atan2(6.5, 6) passes below it and leaves it on the level
  // part at x = 6.5 cot RHO; with W = gamma A, A the area of (0, 0),
  // (0, 5), (6, 12), (x, 12), (x, 6.5), P = W tan(RHO - PHI) is largest at
  // the plane through (6, 6.5), where A = 31.5 (dP/dRHO > 0 below it;
  // steeper planes cut no wedge).
  //
  // The whole back in the crack (backInTheCrack): no wedge, P = 0; with
  // the table at 3 the back carries gammaW 3^2 / 2 = 44.145 at 1 above the
  // heel; with the crack, which runs down the back, full of water, the
  // back carries it over its whole height: gammaW 5^2 / 2 at 5/3.
  //
  // The line load at the end of the 25.00045 degree plane on the seismic
  // slope: below PHI a load lowers P, so the largest P is the limit of
  // steeper planes, the load just off the wedge (unloadedSideOfTheLineLoad).
  struct Case {
    const char* name;
    GeneralSection section;
    double K = NAN, P = NAN, PAH = NAN, plane = NAN, zc = NAN, ybar = NAN, MOT = NAN;
    double relative = 1e-9;  // for K, P, PAH, plane, zc, MOT and KAE_MO; YBAR to 1e-6
    double kaeMO = NAN;
    PlaneAt at{};  // at a kink the plane is the one through its point, exactly
  };
  static const Case cases[] = {
      {"Coulomb", level(1, 2, 28, 0), 0.3610334834981831, NAN, NAN, 59.0, NAN, 1.0 / 3, NAN, 1e-9},
      {"Coulomb, slope", planar(30, 17, 0, 15), 0.3716419462046238, NAN, NAN, 51.581221842045315,
       NAN, 10.0 / 3, NAN, 1e-9},
      {"Coulomb, batter +10", planar(30, 15, 10, 10), 0.4367844731644441, NAN, NAN,
       56.898265409765368, NAN, 10.0 / 3, NAN, 1e-9},
      {"Coulomb, batter -10", planar(30, 15, -10, 10), 0.2669910121657146, NAN, NAN,
       50.588449254407006, NAN, 10.0 / 3, NAN, 1e-9},
      {"Mononobe-Okabe kh 0.1", seismic(0.1), 0.3679034369945871, NAN, NAN, 51.575798653544345,
       NAN, NAN, NAN, 1e-9},
      {"Mononobe-Okabe kh 0.2", seismic(0.2), 0.4520322488600343, NAN, NAN, 45.317310169969024,
       NAN, NAN, NAN, 1e-9},
      {"Mononobe-Okabe kh 0.3", seismic(0.3), 0.5625796496207722, NAN, NAN, 37.848746114903141,
       NAN, NAN, NAN, 1e-9},
      {"c-phi with crack", cohesive(), NAN, 85.94035981323344, NAN, 55.0, 1.5868311186023494,
       1.4710562937992169, NAN, 1e-9},
      {"surcharge", surcharged(), NAN, 9.5, 9.5, 60.0, NAN, 6.3157894736842105, 60.0, 1e-9},
      {"water table", watered(), NAN, NAN, 165.65333333333333, 60.0, NAN, 1.7679759605065465,
       NAN, 1e-9},
      {"line load", lineLoaded(), NAN, 141.34749936281252, NAN, 67.654659134859432, NAN,
       2.3727833741653638, NAN, 1e-9},
      {.name = "Mononobe-Okabe kh 0.2, kv +0.1",
       .section = shaken(level(1, 2, 30, 15), 0.2, 0.1),
       .K = 0.47388664561144542,
       .plane = 43.77199519605887,
       .kaeMO = 0.47388664561144542},
      {.name = "Mononobe-Okabe kh 0.2, kv -0.1",
       .section = shaken(level(1, 2, 30, 15), 0.2, -0.1),
       .K = 0.43510378881017031,
       .plane = 46.537364934428546,
       .kaeMO = 0.43510378881017031},
      {.name = "Mononobe-Okabe, batter +10",
       .section = shaken(planar(30, 15, 10, 5), 0.2, 0.1),
       .K = 0.63176031407253289,
       .plane = 42.14668014309763,
       .kaeMO = 0.63176031407253289},
      {.name = "Mononobe-Okabe, batter -10",
       .section = shaken(planar(30, 15, -10, 5), 0.2, 0.1),
       .K = 0.44036047661213113,
       .plane = 38.712822477963946,
       .kaeMO = 0.44036047661213113},
      {.name = "surcharge with load inertia",
       .section = surchargedUnderKh(true),
       .P = 163.77522472331554,
       .plane = 43.77199519605887},
      {.name = "surcharge without load inertia",
       .section = surchargedUnderKh(false),
       .P = 153.77825807165335,
       .plane = 46.373088798859573},
      {.name = "adhesion", .section = adhering(), .P = 78.169792504346419,
       .plane = 53.141964596410036},
      {.name = "crack full of water",
       .section = waterInTheCrack(),
       .P = 26.882225772933681,
       .PAH = 149.50722577293368,
       .plane = 60.0},
      {.name = "under the second strip's end",
       .section = twoStrips(),
       .P = 179.54199742895597,
       .plane = std::atan2(6.0, 2.5) / kDeg,
       .at = {PlaneSite::kLoad, 2, kStripLoad}},
      {.name = "PHI 0 without cohesion", .section = level(10, 0.12, 0, 0), .K = 1.0,
       .ybar = 10.0 / 3},
      {.name = "a crack below the heel",
       .section = crackBelowTheHeel(),
       .P = 0.12 * 31.5 * std::tan(std::atan2(6.5, 6.0) - 30 * kDeg),
       .plane = std::atan2(6.5, 6.0) / kDeg,
       .at = {PlaneSite::kGround, 1}},
      {.name = "the back in the crack, water on it",
       .section = backInTheCrack(true),
       .P = 0.0,
       .PAH = 44.145,
       .ybar = 1.0},
      {.name = "the back in the crack, full of water",
       .section = backInTheCrack(true, true),
       .P = 0.0,
       .PAH = 9.81 * 25 / 2,
       .ybar = 5.0 / 3},
      {.name = "a line load's unloaded side",
       .section = lineLoadOnASeismicSlope(),
       .P = unloadedSideOfTheLineLoad(),
       .plane = std::atan2(6 + 30.2468 * std::tan(15 * kDeg), 30.2468) / kDeg,
       .at = {PlaneSite::kLoad, 1, kLineLoad, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallSolution w = solveWall(c.section, nullptr);
    ASSERT_FALSE(w.unbounded);
    if (!std::isnan(c.K)) {
      EXPECT_TRUE(closeTo(w.K, c.K, c.relative));
    }
    if (!std::isnan(c.P)) {
      EXPECT_TRUE(closeTo(w.P, c.P, c.relative));
    }
    if (!std::isnan(c.PAH)) {
      EXPECT_TRUE(closeTo(w.PAH, c.PAH, c.relative));
    }
    if (c.at != PlaneAt{}) {
      EXPECT_EQ(w.planeDeg, c.plane);
    } else if (!std::isnan(c.plane)) {
      EXPECT_TRUE(closeTo(w.planeDeg, c.plane, c.relative));
    }
    if (!std::isnan(c.zc)) {
      EXPECT_TRUE(closeTo(w.crackDepth, c.zc, c.relative));
    }
    if (!std::isnan(c.ybar)) {
      EXPECT_TRUE(closeTo(w.ybar, c.ybar, 1e-6));
    }
    if (!std::isnan(c.MOT)) {
      EXPECT_TRUE(closeTo(w.MOT, c.MOT, 1e-6));
    }
    if (!std::isnan(c.kaeMO)) {
      EXPECT_TRUE(closeTo(w.KAE_MO, c.kaeMO, c.relative));
    }
    EXPECT_EQ(w.planeAt, c.at);
  }
}

TEST(WallSolutionTest, NoFiniteThrustWhenPsiReachesPhi) {
  // kh 0.6: PSI = 31 degrees > PHI = 30.
  const WallSolution w = solveWall(seismic(0.6), nullptr);
  EXPECT_TRUE(w.unbounded);
  EXPECT_TRUE(std::isnan(w.P));
  EXPECT_TRUE(std::isnan(w.ybar));
  EXPECT_TRUE(std::isnan(w.KAE_MO)) << "Mononobe-Okabe has no root either";
  EXPECT_TRUE(closeTo(w.Pstatic, kCoulombDelta15, 1e-9));
}

TEST(WallSolutionTest, UnboundedOnlyWhereTheFlatPlaneGrows) {
  // As the plane flattens under level ground at H (no crack, PHI 30,
  // DELTA 0) the wedge grows by the length x of its exit, and per unit x
  // the equilibrium's right-hand side grows by
  //   kh W cos PHI - ((1 - kv) W + Q) sin PHI + U sin PHI
  // (kh (W + Q) and (1 - kv)(W + Q) with load inertia): the thrust has no
  // bound where that is positive. Per unit x, W = gamma H/2 dry; under a
  // table at w the part w^2/(2H) weighs gammaSat and the wet part of the
  // plane, w/H of it, carries U = gammaW w^2/(2H).
  //  - Water, H 6, gamma 18, gammaSat 20, gammaW 9.81, w 4: W = 56.667,
  //    U = 13.08, unbounded for kh > tan PHI (W - U)/W = 0.4441 where dry
  //    soil needs kh > tan PHI = 0.5774.
  //  - A surcharge q 20, H 6, gamma 18, kv 0.1, W = 54, Q = q: with load
  //    inertia unbounded for kh > (1 - kv) tan PHI = 0.5196, without it for
  //    kh > tan PHI ((1 - kv) + q/W) = 0.7334.
  GeneralSection wet = level(6, 18, 30, 0);
  wet.hasWater = true;
  wet.water = {4, 20, 9.81, false};
  const auto loaded = [](double kh, bool loadInertia) {
    GeneralSection s = shaken(level(6, 18, 30, 0), kh, 0.1);
    s.surcharge = 20;
    s.loadInertia = loadInertia;
    return s;
  };
  static const struct {
    const char* name;
    GeneralSection section;
    bool unbounded;
  } cases[] = {
      {"water, kh 0.40", shaken(wet, 0.40, 0), false},
      {"water, kh 0.50", shaken(wet, 0.50, 0), true},
      {"dry, kh 0.50", shaken(level(6, 18, 30, 0), 0.50, 0), false},
      {"load inertia, kh 0.45", loaded(0.45, true), false},
      {"load inertia, kh 0.60", loaded(0.60, true), true},
      {"no load inertia, kh 0.60", loaded(0.60, false), false},
      {"no load inertia, kh 0.80", loaded(0.80, false), true},
      // No growth at all: P tends to a finite limit.
      {"PHI 0, no cohesion", level(6, 18, 0, 0), false},
      {"kh at tan PHI", shaken(level(6, 18, 30, 0), std::tan(30 * kDeg), 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallSolution w = solveWall(c.section, nullptr);
    EXPECT_EQ(w.unbounded, c.unbounded);
    EXPECT_EQ(std::isfinite(w.P), !c.unbounded) << w.P;
  }
}

TEST(WallSolutionTest, NoSoilThrustWhereNoPlaneCutsAWedge) {
  const WallSolution dry = solveWall(backInTheCrack(false), nullptr);
  EXPECT_TRUE(dry.noWedge);
  EXPECT_EQ(dry.P, 0.0);
  EXPECT_EQ(dry.PAH, 0.0);
  EXPECT_TRUE(std::isnan(dry.planeDeg));
  EXPECT_TRUE(dry.noLineOfAction) << "no thrust, no line of action";
  EXPECT_TRUE(std::isnan(dry.ybar));
  EXPECT_TRUE(std::isnan(dry.MOT));
  const WallSolution wet = solveWall(backInTheCrack(true), nullptr);
  EXPECT_TRUE(wet.noWedge);
  EXPECT_FALSE(wet.noLineOfAction) << "the water still pushes";
}

TEST(WallSolutionTest, ResistanceNeverRaisesTheThrust) {
  // Cohesion on the plane and adhesion on the back hold the wedge back:
  // over a sweep from 0 upward P never rises, and the thrust acts within
  // the back. (Only walls whose crack holds no water: a Rankine crack
  // deepens with c, and water filling it pushes harder.)
  GeneralSection slope = shaken(level(6, 18, 30, 15), 0.2, 0.1);
  slope.ground = {{20, 11}};
  GeneralSection battered = level(10, 0.12, 44, 37);
  battered.batterDeg = 30;
  GeneralSection leaning = shaken(level(8, 18, 28, 10), 0.15, 0);
  leaning.batterDeg = -15;
  leaning.ground = {{4, 9}, {10, 9}};
  leaning.hasWater = true;
  leaning.water = {4, 20, 9.81, false};
  static const struct {
    const char* name;
    GeneralSection section;
  } walls[] = {
      {"level", level(10, 0.12, 30, 0)},
      {"seismic slope", slope},
      {"battered 30", battered},
      {"leaning in, water", leaning},
      {"strong kh", shaken(level(6, 18, 30, 0), 0.45, 0)},
  };
  static const double kResistance[] = {0, 0.01, 0.1, 0.3, 1, 2, 5, 10, 20, 50};
  for (const auto& wall : walls) {
    for (const bool onTheBack : {false, true}) {
      SCOPED_TRACE(std::string(wall.name) + (onTheBack ? ", adhesion" : ", cohesion"));
      double previous = INFINITY;
      for (const double r : kResistance) {
        GeneralSection s = wall.section;
        if (onTheBack) {
          s.adhesion = r;
        } else {
          s.cohesion = r;
          s.crack = CrackRule::kRankine;
        }
        const WallSolution w = solveWall(s, nullptr);
        ASSERT_FALSE(w.unbounded) << r;
        EXPECT_LE(w.P, previous) << r;
        if (!w.noLineOfAction) {
          EXPECT_GE(w.ybar, 0.0) << r;
          EXPECT_LE(w.ybar, s.height) << r;
        }
        previous = w.P;
      }
    }
  }
}

TEST(WallSolutionTest, YbarReachesItsAccuracyAcrossSwitchesOfThePlane) {
  // The critical plane of the top s moves between the plane under T and
  // interior planes many times (a back leaning into the soil, a crack
  // with water in it): every switch is located, and the estimate of
  // YBAR's error stays within its tolerance.
  GeneralSection s = shaken(level(8, 18, 28, 10), 0.15, 0);
  s.batterDeg = -15;
  s.ground = {{4, 9}, {10, 9}};
  s.cohesion = 1;
  s.crack = CrackRule::kRankine;
  s.hasWater = true;
  s.water = {4, 20, 9.81, true};
  const WallSolution w = solveWall(s, nullptr);
  ASSERT_FALSE(w.noLineOfAction);
  EXPECT_LE(w.ybarError, kYbarTolerance * s.height);
  EXPECT_GT(w.ybar, 0.0);
  EXPECT_LT(w.ybar, s.height);

  // A generated wall whose PAH(s) switches branch where the two rules of
  // an interval agree by chance: split only where they disagree, YBAR is
  // 2.7e-8 H off. The reference is the midpoint rule over 400,000 tops
  // of horizontalThrustOfTop (100,000 give the same to 3e-11).
  GeneralSection g = level(6.949, 18.31, 28.87, 9.78);
  g.ground = {{2.807, 7.257}, {6.764, 7.436}};
  g.loads[kStripLoad] = {{6.764, INFINITY, 14.77}};
  g.loads[kLineLoad] = {{2.463, 21.42}};
  g.hasWater = true;
  g.water = {3.507, 20, 9.81, false};
  const WallSolution fooled = solveWall(g, nullptr);
  EXPECT_NEAR(fooled.ybar, 2.193715536003, kYbarTolerance * g.height);
}

TEST(WallSolutionTest, StaticAndSeismicParts) {
  const WallSolution w = solveWall(seismic(0.2), nullptr);
  EXPECT_TRUE(closeTo(w.KAE_MO, 0.4520322488600343, 1e-12));
  EXPECT_TRUE(closeTo(w.psiDeg, std::atan(0.2) / kDeg, 1e-15));
  EXPECT_TRUE(closeTo(w.Pstatic, kCoulombDelta15, 1e-9));
  EXPECT_EQ(w.dPseismic, w.P - w.Pstatic);
  // PAH and PAV split P at OMEGA + DELTA = 15 degrees.
  EXPECT_TRUE(closeTo(w.PAH, w.P * std::cos(15 * kDeg), 1e-15));
  EXPECT_TRUE(closeTo(w.PAV, w.P * std::sin(15 * kDeg), 1e-15));
}

TEST(WallSolutionTest, PressureSamplesCoverTheBack) {
  // The samples a drawing turns into p(s): PAH(s) at depths from near 0 to
  // near H, ordered; for Rankine with a surcharge PAH(s) = (gamma s^2/2 + q s)/3.
  WallSolveTrace trace;
  const WallSolution w = solveWall(surcharged(), &trace);
  ASSERT_GE(trace.pressure.size(), 15u);
  EXPECT_LT(trace.pressure.front().depth, 0.1);
  EXPECT_GT(trace.pressure.back().depth, 14.9);
  for (std::size_t i = 0; i < trace.pressure.size(); ++i) {
    const ThrustSample& t = trace.pressure[i];
    if (i > 0) {
      EXPECT_GE(t.depth, trace.pressure[i - 1].depth);
    }
    EXPECT_TRUE(closeTo(t.PAH, (0.06 * t.depth * t.depth + t.depth) / 3, 1e-9)) << t.depth;
  }
  EXPECT_FALSE(trace.search.trials.empty());
  EXPECT_TRUE(closeTo(w.planeDeg, 60.0, 1e-12));
}

TEST(WallSolutionTest, WedgeOutlineWeighsWAndItsCentroidIsTheWeights) {
  // The outline the trace hands a drawing weighs what the engine's W
  // weighs; for the triangle of a level wall with neither crack nor load
  // the centroid of its weight is known in closed form: with a table at w,
  // the strip at height y is xe y / H wide, its middle at xe y / (2 H).
  static const struct {
    const char* name;
    GeneralSection section;
    bool triangle;  // heel, T and the exit only
  } cases[] = {
      {"level, dry", level(6, 18, 30, 0), true},
      {"level, water table", watered(), true},
      {"level, line load", lineLoaded(), true},
      {"c-phi with crack", cohesive(), false},
      {"slope, batter +10", planar(30, 15, 10, 10), false},
      {"seismic, kh 0.2", seismic(0.2), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WallSolveTrace trace;
    const WallSolution w = solveWall(c.section, &trace);
    ASSERT_FALSE(w.unbounded);
    ASSERT_GE(trace.wedge.size(), 3u);
    const GeneralSection& s = c.section;
    // The weight of the outline, by the shoelace formula on each side of
    // the table.
    const WedgeFrame f = makeWedgeFrame(s, s.height, w.crackDepth);
    EXPECT_TRUE(closeTo(weightCentroid(f, trace.wedge).weight, w.W, 1e-12));
    EXPECT_EQ(trace.wedge.front().x, 0.0);
    EXPECT_EQ(trace.wedge.front().y, 0.0);
    if (!c.triangle) continue;
    const double H = s.height, xe = trace.wedge.back().x;
    const double level = s.hasWater ? s.water.level : 0.0;
    const double gs = s.hasWater ? s.water.gammaSat : s.gamma, g = s.gamma;
    const double cube = gs * level * level * level + g * (H * H * H - level * level * level);
    const double square = gs * level * level + g * (H * H - level * level);
    EXPECT_TRUE(closeTo(trace.weightAt().y, (cube / 3) / (square / 2), 1e-12));
    EXPECT_TRUE(closeTo(trace.weightAt().x, (xe / (2 * H)) * (cube / 3) / (square / 2), 1e-12));
  }
}

}  // namespace

namespace {

TEST(WallSolutionTest, SeismicIncrementActsWhereAsked) {
  // PHI 30, DELTA 15, vertical, level, dry: the wedge's own distribution
  // is a triangle at any kh (YBAR = H / 3); the increment put at 0.6 H or
  // 0.5 H, the static thrust at H / 3, moves YBAR up by these (from
  // Mononobe-Okabe's coefficients).
  static const struct {
    double kh, seismicHeight, ybar;
  } cases[] = {
      {0.1, NAN, 1.0 / 3},   {0.2, NAN, 1.0 / 3},   {0.3, NAN, 1.0 / 3},
      {0.1, 0.6, 0.38152},   {0.2, 0.6, 0.42219},   {0.3, 0.6, 0.45713},
      {0.1, 0.5, 0.36345},   {0.2, 0.5, 0.38887},   {0.3, 0.5, 0.41070},
  };
  for (const auto& c : cases) {
    GeneralSection s = seismic(c.kh);
    s.seismicHeight = c.seismicHeight;
    const WallSolution w = solveWall(s, nullptr);
    SCOPED_TRACE(testing::Message() << "kh " << c.kh << " at " << c.seismicHeight);
    EXPECT_NEAR(w.ybar, c.ybar, 5e-6);
    EXPECT_NEAR(w.ybarStatic, 1.0 / 3, 1e-9);
    EXPECT_NEAR(w.ybarSeismic, std::isnan(c.seismicHeight) ? 1.0 / 3 : c.seismicHeight, 1e-7);
    EXPECT_TRUE(closeTo(w.MOT, w.PAH * w.ybar, 1e-15));
  }
  // A static wall has no increment.
  const WallSolution still = solveWall(seismic(0.0), nullptr);
  EXPECT_TRUE(std::isnan(still.ybarSeismic));
  EXPECT_EQ(still.ybarStatic, still.ybar);
}

TEST(WallSolutionTest, KvOfTheOtherSignAndWhereMononobeOkabeApplies) {
  // P = (1 - kv) KAE gamma H^2 / 2 with KAE from the mpmath maxima.
  GeneralSection s = seismic(0.2);
  s.kv = 0.1;
  const WallSolution w = solveWall(s, nullptr);
  EXPECT_TRUE(closeTo(w.P, 0.9 * 0.47388664561144542, 1e-9));
  EXPECT_TRUE(closeTo(w.PotherKv, 1.1 * 0.43510378881017031, 1e-9));
  EXPECT_TRUE(w.moApplies);
  EXPECT_TRUE(std::isnan(solveWall(seismic(0.2), nullptr).PotherKv)) << "kv 0 has no other sign";
  // Mononobe-Okabe does not describe a wall with water, cohesion, a load
  // other than the surcharge, or ground of two slopes.
  const auto applies = [](const GeneralSection& g) { return solveWall(g, nullptr).moApplies; };
  GeneralSection g = seismic(0.1);
  g.surcharge = 5;
  EXPECT_TRUE(applies(g));
  g.loads[kLineLoad] = {{0.5, 2}};
  EXPECT_FALSE(applies(g));
  g = seismic(0.1);
  g.cohesion = 1;
  EXPECT_FALSE(applies(g));
  g = seismic(0.1);
  g.hasWater = true;
  g.water = {0.5, 2.1, 1, false};
  EXPECT_FALSE(applies(g));
  g = seismic(0.1);
  g.ground = {{0.5, 1.2}, {3, 1.3}};
  EXPECT_FALSE(applies(g));
  g.ground = {{3, 1.3}, {6, 1.3}};  // two segments, the plane leaving by the first
  EXPECT_FALSE(applies(g));
  EXPECT_TRUE(std::isnan(solveWall(g, nullptr).KAE_MO));
  g.ground = {{1000, 1 + 1000 * std::tan(5 * kDeg)}};  // one slope the plane leaves by
  EXPECT_TRUE(applies(g));
  g.ground = {{0.3, 1.1}};  // a short slope the plane runs past
  EXPECT_FALSE(applies(g));
}

}  // namespace

namespace {

TEST(WallSolutionTest, AtRestHasNoWedgeAndCarriesItsWater) {
  // K0 = (1 - sin 30) 2^0.5 on a 6 high wall, water 2 above the heel, a
  // surcharge of 10: P is K0's thrust on the effective stress and the
  // surcharge, PAH adds the water on the back.
  GeneralSection s = level(6, 19, 30, 0);
  s.pressure = EarthPressure::kAtRest;
  s.ocr = 2;
  s.surcharge = 10;
  s.hasWater = true;
  s.water = {2, 20, 9.81, false};
  WallSolveTrace trace;
  const WallSolution w = solveWall(s, &trace);
  const double K0 = 0.5 * std::sqrt(2.0), dry = 4, wet = 2;
  const double P = K0 * (10 * 6 + 19 * dry * dry / 2 + 19 * dry * wet + (20 - 9.81) * wet * wet / 2);
  EXPECT_TRUE(w.atRest);
  EXPECT_TRUE(closeTo(w.K, K0, 1e-15));
  EXPECT_TRUE(closeTo(w.P, P, 1e-14));
  EXPECT_TRUE(closeTo(w.Uwall, 9.81 * wet * wet / 2, 1e-15));
  EXPECT_TRUE(closeTo(w.PAH, w.P + w.Uwall, 1e-15));
  EXPECT_EQ(w.PAV, 0.0);
  EXPECT_TRUE(std::isnan(w.planeDeg));
  // The drawing's PAH(s) ends at the whole wall's, through the water table.
  ASSERT_FALSE(trace.pressure.empty());
  EXPECT_TRUE(closeTo(trace.pressure.back().PAH, w.PAH, 1e-13));
  bool atTable = false;
  for (const ThrustSample& t : trace.pressure) atTable = atTable || t.depth == dry;
  EXPECT_TRUE(atTable);
}

// Elastic loads press on the back beside the wedge and never on it: the
// wedge's P, plane and weights are those of the wall without them, PAH
// and MOT gain their resultant and moment, and ybar follows; the seismic
// increment is the wedge's alone. Where the soil has no thrust (a crack
// below the heel) their line is the line of action.
TEST(WallSolutionTest, ElasticLoadsAddToPAHAndMOTOnly) {
  const std::vector<ElasticLoad> elastic = {
      {ElasticKind::kLine, {1, 50}, StripFactor::kRigid, 1},
      {ElasticKind::kStrip, {0.5, 2, 10}, StripFactor::kHalfSpace, 1},
      {ElasticKind::kPoint, {1, 20, 1}, StripFactor::kRigid, 1},
  };
  const auto withWedgeLine = [] {
    GeneralSection s = level(6, 18, 30, 10);
    s.loads[kLineLoad] = {{2, 200}};
    return s;
  };
  const auto seismicAt = [](double height) {
    GeneralSection s = level(6, 18, 30, 15);
    s.kh = 0.2;
    s.seismicHeight = height;
    return s;
  };
  const auto atRest = [] {
    GeneralSection s = level(6, 18, 30, 0);
    s.pressure = EarthPressure::kAtRest;
    return s;
  };
  const auto noWedge = [] {
    GeneralSection s = level(2, 18, 30, 0);
    s.cohesion = 100;
    s.crack = CrackRule::kRankine;
    return s;
  };
  const struct {
    const char* name;
    GeneralSection section;
    bool soilHasLine;  // of action, without the elastic loads
  } cases[] = {
      {"a wedge line load too", withWedgeLine(), true},
      {"seismic, the increment where the wedge puts it", seismicAt(NAN), true},
      {"seismic, the increment at 0.6 H", seismicAt(0.6), true},
      {"at rest", atRest(), true},
      {"no soil thrust", noWedge(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GeneralSection& bare = c.section;
    GeneralSection loaded = bare;
    loaded.elasticLoads = elastic;
    const WallSolution a = solveWall(bare, nullptr), b = solveWall(loaded, nullptr);
    const ElasticThrust e = elasticThrust(elastic, bare.height);
    // The wedge's own values, NaN where it has none.
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    EXPECT_EQ(b.P, a.P);
    EXPECT_EQ(b.PAV, a.PAV);
    EXPECT_EQ(b.Pstatic, a.Pstatic);
    EXPECT_EQ(b.dPseismic, a.dPseismic);
    EXPECT_EQ(b.planeAt, a.planeAt);
    EXPECT_TRUE(same(b.planeDeg, a.planeDeg) && same(b.W, a.W) && same(b.Q, a.Q));
    EXPECT_EQ(b.Pelastic, e.P);
    EXPECT_EQ(b.ybarElastic, e.M / e.P);
    EXPECT_TRUE(std::isnan(a.Pelastic) && std::isnan(a.ybarElastic));
    EXPECT_FALSE(b.moApplies);
    EXPECT_EQ(a.noLineOfAction, !c.soilHasLine);
    EXPECT_FALSE(b.noLineOfAction);
    EXPECT_TRUE(closeTo(b.PAH, a.PAH + e.P, 1e-15));
    const double soilMOT = a.noLineOfAction ? 0.0 : a.MOT;
    EXPECT_TRUE(closeTo(b.MOT, soilMOT + e.M, 1e-13));
    EXPECT_TRUE(closeTo(b.ybar, b.MOT / b.PAH, 1e-15));
    // The integration's error stays what it was, a smaller part of PAH.
    EXPECT_TRUE(closeTo(b.ybarError, a.noLineOfAction ? 0.0 : a.ybarError * (a.PAH / b.PAH),
                        1e-15));
    if (std::isnan(a.ybarSeismic)) {
      EXPECT_TRUE(std::isnan(b.ybarSeismic));
      EXPECT_TRUE(closeTo(b.ybarStatic, b.ybar, 1e-15));
    } else {
      EXPECT_TRUE(closeTo(b.ybarSeismic, a.ybarSeismic, 1e-12));
      // The static part: the wedge's static thrust and the elastic loads.
      GeneralSection quiet = bare;
      quiet.kh = 0;
      const WallSolution still = solveWall(quiet, nullptr);
      EXPECT_TRUE(closeTo(b.ybarStatic, (still.MOT + e.M) / (still.PAH + e.P), 1e-13));
    }
  }
}

}  // namespace
