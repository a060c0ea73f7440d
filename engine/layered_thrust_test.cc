#include "engine/layered_thrust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/mononobe_okabe.h"
#include "engine/trial_wedge.h"
#include "engine/wall_solution.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

struct Band {
  double thickness, gamma, gammaSat, phi, cohesion;
};

// A vertical, smooth back under level ground with a surcharge: each
// band's pressure is its own coefficient on the effective overburden,
// less (active) or plus (passive) Bell's 2 c sqrt(K), plus the water.
struct LevelWall {
  const char* name;
  std::vector<Band> bands;
  double surcharge = 0.0;
  double waterDepth = NAN;  // below the top; NaN: dry
  double kh = 0.0;
  EarthPressure pressure = EarthPressure::kActive;
};

constexpr double kGammaW = 9.81;

double coefficient(const LevelWall& w, const Band& b) {
  if (w.pressure == EarthPressure::kPassive) return std::pow(std::tan((45 + b.phi / 2) * kDeg), 2);
  return mononobeOkabe(b.phi, 0, 0, 0, w.kh, 0);
}

// The closed-form pressure at depth z in band i.
double pressureAt(const LevelWall& w, std::size_t i, double z) {
  double effective = w.surcharge, top = 0.0;
  const bool wet = !std::isnan(w.waterDepth);
  for (std::size_t j = 0; j < i + 1; ++j) {
    const Band& b = w.bands[j];
    const double bottom = j == i ? z : top + b.thickness;
    const double dry = wet ? std::max(0.0, std::min(bottom, w.waterDepth) - top) : bottom - top;
    effective += b.gamma * dry + (b.gammaSat - kGammaW) * (bottom - top - dry);
    top += b.thickness;
  }
  const Band& b = w.bands[i];
  const double K = coefficient(w, b);
  const double bell = 2 * b.cohesion * std::sqrt(K);
  const double water = wet && z > w.waterDepth ? kGammaW * (z - w.waterDepth) : 0.0;
  return K * effective + (w.pressure == EarthPressure::kPassive ? bell : -bell) + water;
}

GeneralSection sectionOf(const LevelWall& w) {
  GeneralSection s;
  s.pressure = w.pressure;
  for (const Band& b : w.bands) s.height += b.thickness;
  s.gamma = w.bands[0].gamma;
  s.phiDeg = w.bands[0].phi;
  s.surcharge = w.surcharge;
  s.kh = w.kh;
  s.loadInertia = true;
  s.crack = w.pressure == EarthPressure::kPassive ? CrackRule::kNone : CrackRule::kRankine;
  double bottom = s.height;
  for (const Band& b : w.bands) {
    bottom -= b.thickness;
    s.layers.push_back({bottom, b.gamma, b.gammaSat, b.phi, b.cohesion, 0.0, 0.0});
  }
  s.layers.back().bottom = 0.0;
  if (!std::isnan(w.waterDepth)) {
    s.hasWater = true;
    s.water = {s.height - w.waterDepth, w.bands[0].gammaSat, kGammaW, false};
  }
  return s;
}

const LevelWall kLevelWalls[] = {
    {"granular fill over a denser sand", {{2.5, 18, 18, 30, 0}, {3.5, 20, 20, 36, 0}}},
    {"fill over clay below the water table, surcharged",
     {{2, 18, 18, 32, 0}, {5, 17, 19, 24, 6}}, 10, 3},
    {"three sands under kh, surcharged", {{1.5, 17, 17, 28, 0}, {2, 19, 19, 34, 0}, {3, 20, 20, 31, 0}},
     12, NAN, 0.15},
    {"passive: sand over clay", {{1.5, 18, 18, 30, 0}, {2.5, 19, 19, 22, 10}}, 5, NAN, 0,
     EarthPressure::kPassive},
};

TEST(LayeredThrustTest, LevelGroundIsEachLayersOwnCoefficient) {
  for (const LevelWall& w : kLevelWalls) {
    const GeneralSection s = sectionOf(w);
    const WallSolution solution = solveWall(s, nullptr);
    ASSERT_EQ(solution.layers.size(), w.bands.size()) << w.name;
    // Each piece between the layers' boundaries and the table carries a
    // linear pressure: Simpson's rule is exact on it, and on its moment.
    double PAH = 0.0, M = 0.0, top = 0.0;
    for (std::size_t i = 0; i < w.bands.size(); ++i) {
      const double bottom = top + w.bands[i].thickness;
      std::vector<double> cuts = {top, bottom};
      if (w.waterDepth > top && w.waterDepth < bottom) cuts.insert(cuts.begin() + 1, w.waterDepth);
      double own = 0.0;
      for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double a = cuts[k], b = cuts[k + 1], m = 0.5 * (a + b);
        const auto p = [&](double z) { return pressureAt(w, i, z); };
        own += (b - a) / 6 * (p(a) + 4 * p(m) + p(b));
        M += (b - a) / 6 *
             (p(a) * (s.height - a) + 4 * p(m) * (s.height - m) + p(b) * (s.height - b));
      }
      const LayerThrust& l = solution.layers[i];
      const std::string where = std::string(w.name) + ", layer " + std::to_string(i + 1);
      EXPECT_NEAR(l.PAH, own, 1e-9 * own) << where;
      EXPECT_NEAR(l.pTop, pressureAt(w, i, top), 1e-8 * std::fabs(pressureAt(w, i, top)) + 1e-9)
          << where;
      EXPECT_NEAR(l.pBottom, pressureAt(w, i, bottom), 1e-8 * pressureAt(w, i, bottom)) << where;
      PAH += own;
      top = bottom;
    }
    EXPECT_NEAR(solution.PAH, PAH, 1e-9 * PAH) << w.name;
    EXPECT_NEAR(solution.ybar, M / PAH, 1e-8 * s.height) << w.name;
  }
}

// The first wall, to the digits it was computed to independently.
TEST(LayeredThrustTest, FillOverDenserSandToItsPrintedDigits) {
  const WallSolution w = solveWall(sectionOf(kLevelWalls[0]), nullptr);
  EXPECT_NEAR(w.PAH, 91.442531, 5e-7);
  EXPECT_NEAR(w.ybar, 2.076826, 5e-7);
  ASSERT_EQ(w.layers.size(), 2u);
  EXPECT_NEAR(w.layers[0].pTop, 0.0, 5e-6);
  EXPECT_NEAR(w.layers[0].pBottom, 15.00000, 5e-6);
  EXPECT_NEAR(w.layers[1].pTop, 11.68273, 5e-6);
  EXPECT_NEAR(w.layers[1].pBottom, 29.85586, 5e-6);
}

// Layer i's crack: the moist overburden with the surcharge reaches
// 2 c / sqrt(Ka) of its own soil, in whichever layer that happens.
TEST(LayeredThrustTest, EachLayersCrackUnderTheLayersAbove) {
  GeneralSection s;
  s.height = 8;
  s.crack = CrackRule::kRankine;
  s.surcharge = 4;
  // 1 of 16, 2 of 18, then 20 to the heel.
  s.layers = {{7, 16, 16, 30, 5, 0, 0}, {5, 18, 18, 30, 5, 0, 0}, {0, 20, 20, 20, 45, 0, 0}};
  const double root1 = std::tan(30 * kDeg), root3 = std::tan(35 * kDeg);
  const struct {
    std::size_t layer;
    double depth;
  } cases[] = {
      {0, (2 * 5 / root1 - 4) / 16},                          // within the first layer
      {2, 3 + (2 * 45 / root3 - 4 - 16 * 1 - 18 * 2) / 20},  // two layers below
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(layerCrackDepth(s, c.layer), c.depth, 1e-13 * c.depth) << c.layer;
  }
  s.pressure = EarthPressure::kPassive;
  EXPECT_EQ(layerCrackDepth(s, 2), 0.0);
}

// The drawing's PAH(z) builds up layer by layer: in the first wall it is
// the integral of each layer's own pressure from the top.
TEST(LayeredThrustTest, TheSampledThrustBuildsUpFromTheTop) {
  const LevelWall& w = kLevelWalls[0];
  WallSolveTrace trace;
  solveWall(sectionOf(w), &trace);
  ASSERT_FALSE(trace.pressure.empty());
  const double K1 = coefficient(w, w.bands[0]), K2 = coefficient(w, w.bands[1]);
  for (const ThrustSample& t : trace.pressure) {
    const double z = t.depth, below = std::max(0.0, z - 2.5);
    const double expected = 0.5 * K1 * 18 * std::min(z, 2.5) * std::min(z, 2.5) +
                            K2 * (18 * 2.5 * below + 0.5 * 20 * below * below);
    EXPECT_NEAR(t.PAH, expected, 1e-9 * 91.44) << "at depth " << z;
  }
}

// A wall of 16 over 22 (moist) below 2, 24 below the table at 1.
GeneralSection twoBandWall() {
  GeneralSection s;
  s.height = 5;
  s.gamma = 16;
  s.phiDeg = 25;
  s.deltaDeg = 10;
  s.cohesion = 3;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 0.5;
  s.ground = {{2, 5.5}, {4, 5.5}};
  s.layers = {{2, 16, 18, 25, 3, 0, 10}, {0, 22, 24, 25, 3, 0, 10}};
  s.hasWater = true;
  s.water = {1, 18, 9.81, false};
  return s;
}

// The unbounded test weighs the flattest wedges per unit of their length
// band by band: two very long wedges differ by that much.
TEST(LayeredThrustTest, FlatPlanesGrowAsTheLayeredWedgeDoes) {
  const GeneralSection s = twoBandWall();
  const WedgeFrame f = makeWedgeFrame(s, s.height, s.crackDepth);
  const auto N = [&](double rho, double* x) {
    const double c = std::cos(rho), sn = std::sin(rho);
    *x = (5.5 - 0.5) * c / sn;
    return evaluateTrial<double>(f, findExit(f, c, sn), c, sn, *x).N;
  };
  double x1, x2;
  const double n1 = N(2e-6, &x1), n2 = N(1e-6, &x2);
  const FlatPlaneGrowth g = flatPlaneGrowth(f);
  EXPECT_NEAR((n2 - n1) / (x2 - x1), g.perLength, 1e-5 * std::fabs(g.perLength));
}

// The weight's centroid, band by band, on a triangle cut at the layers'
// boundary 2 (the table at the heel adds nothing).
TEST(LayeredThrustTest, TheWeightActsAtTheBandsCentroid) {
  GeneralSection s = twoBandWall();
  s.ground.clear();
  s.water.level = 0;
  const WedgeFrame f = makeWedgeFrame(s, s.height, 0.0);
  const double H = 5, x = 3, b = 2;
  const std::vector<PlanePoint<double>> outline = {{0, 0}, {0, H}, {x, H}};
  const double whole = H * x / 2, below = b * b * x / (2 * H);
  const double weight = 16 * (whole - below) + 22 * below;
  const double mx = 16 * (whole * x / 3 - below * b * x / (3 * H)) + 22 * below * b * x / (3 * H);
  const double my = 16 * (whole * 2 * H / 3 - below * 2 * b / 3) + 22 * below * 2 * b / 3;
  const WeightCentroid c = weightCentroid(f, outline);
  EXPECT_NEAR(c.weight, weight, 1e-12 * weight);
  EXPECT_NEAR(c.at.x, mx / weight, 1e-12 * x);
  EXPECT_NEAR(c.at.y, my / weight, 1e-12 * H);
}

}  // namespace

namespace {

// Two more walls computed independently: D1 with wall friction in each
// layer, and two sands under kh, whose boundary pressures are 54 KAE of
// each sand (54 = 18 x 3 above the boundary).
TEST(LayeredThrustTest, WallFrictionAndKhToTheirPrintedDigits) {
  static const struct {
    const char* name;
    double top, gamma1, phi1, delta1, gamma2, phi2, delta2, kh;
    double PAH, PAV, ybar, pAbove, pBelow;  // NaN: not given
  } walls[] = {
      {"fill over denser sand, DELTA 20 and 24", 2.5, 18, 30, 20, 20, 36, 24, 0, 75.798583,
       32.470700, 2.083307, NAN, NAN},
      {"two sands under kh 0.2", 3, 18, 34, 0, 19, 30, 0, 0.2, 150.360310, NAN, 1.917905,
       22.151553, 25.556287},
  };
  for (const auto& w : walls) {
    SCOPED_TRACE(w.name);
    GeneralSection s;
    s.height = 6;
    s.gamma = w.gamma1;
    s.phiDeg = w.phi1;
    s.deltaDeg = w.delta1;
    s.kh = w.kh;
    s.layers = {{6 - w.top, w.gamma1, w.gamma1, w.phi1, 0, 0, w.delta1},
                {0, w.gamma2, w.gamma2, w.phi2, 0, 0, w.delta2}};
    const WallSolution r = solveWall(s, nullptr);
    EXPECT_NEAR(r.PAH, w.PAH, 5e-7);
    if (!std::isnan(w.PAV)) EXPECT_NEAR(r.PAV, w.PAV, 5e-7);
    EXPECT_NEAR(r.ybar, w.ybar, 5e-7);
    if (!std::isnan(w.pAbove)) {
      ASSERT_EQ(r.layers.size(), 2u);
      EXPECT_NEAR(r.layers[0].pBottom, w.pAbove, 5e-6);
      EXPECT_NEAR(r.layers[1].pTop, w.pBelow, 5e-6);
    }
  }
}

}  // namespace
