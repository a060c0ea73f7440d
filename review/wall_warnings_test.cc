#include "review/wall_warnings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A bounded 6 high wall with every result finite and nothing to flag.
WallSolution clean() {
  WallSolution w;
  w.P = w.PAH = 50;
  w.PAV = 0;
  w.planeDeg = 55;
  w.W = 100;
  w.Q = w.U = 0;
  w.ybar = 2;
  w.MOT = 100;
  w.K = 0.3;
  return w;
}

std::string codes(const WallSolution& w, double deltaDeg = 0) {
  WallInput in;
  in.section.height = 6;
  in.section.phiDeg = 30;
  in.section.deltaDeg = deltaDeg;
  std::string text;
  for (const SolveWarning k : wallWarnings(in, w)) {
    if (!text.empty()) text += ";";
    text += warningCode(k);
  }
  return text;
}

TEST(SolveWarningsTest, EachResultStateIsFlagged) {
  WallSolution nan = clean(), inf = clean(), noWedge = clean(), zero = clean(), loose = clean(),
               tight = clean(), emptyYbar = clean();
  nan.PAV = NAN;
  inf.MOT = INFINITY;
  noWedge.noWedge = true;  // no plane: NaN there is no fault
  noWedge.planeDeg = NAN;
  noWedge.P = noWedge.PAH = 0;
  noWedge.noLineOfAction = true;
  noWedge.ybar = noWedge.MOT = NAN;
  zero.P = zero.PAH = 0;
  zero.noLineOfAction = true;
  zero.ybar = zero.MOT = NAN;
  loose.ybarError = 1.0001e-9 * 6;  // the tolerance is 1e-9 of the height
  tight.ybarError = 1e-9 * 6;
  WallSolution risingLayers = clean(), fallingLayer = clean();
  risingLayers.layers = {LayerThrust{}, LayerThrust{}};
  risingLayers.layers[0].PAH = 0;  // a layer that adds nothing takes nothing
  risingLayers.layers[1].PAH = 50;
  fallingLayer.layers = risingLayers.layers;
  fallingLayer.layers[1].PAH = std::nextafter(0.0, -1.0);
  emptyYbar.noLineOfAction = true;  // a deliberate empty is not non-finite
  emptyYbar.ybar = emptyYbar.MOT = NAN;
  static const struct {
    const char* name;
    const WallSolution* w;
    const char* codes;
  } cases[] = {
      {"clean", nullptr, ""},
      {"a NaN result", &nan, "non-finite"},
      {"an infinite result", &inf, "non-finite"},
      {"no wedge", &noWedge, "crack-below-heel;ybar-undefined"},
      {"zero thrust", &zero, "ybar-undefined"},
      {"ybar short of its accuracy", &loose, "ybar-accuracy"},
      {"ybar at its accuracy", &tight, ""},
      {"ybar left empty", &emptyYbar, "ybar-undefined"},
      {"layers that each add to the thrust", &risingLayers, ""},
      {"a layer that takes from it", &fallingLayer, "layer-negative-increment"},
  };
  const WallSolution plain = clean();
  for (const auto& c : cases) {
    EXPECT_EQ(codes(c.w != nullptr ? *c.w : plain), c.codes) << c.name;
  }
  EXPECT_EQ(nonFiniteResults(nan), "PAV NaN");

  // The edges of the section's own warnings, PHI 30: a plane at PHI and a
  // DELTA of PHI's size are not beyond it.
  WallSolution atPhi = clean(), belowPhi = clean();
  atPhi.planeDeg = 30;
  belowPhi.planeDeg = std::nextafter(30.0, 0.0);
  EXPECT_EQ(codes(atPhi), "");
  EXPECT_EQ(codes(belowPhi), "plane-below-phi");
  static const struct {
    double delta;
    const char* codes;
  } deltas[] = {{30, ""}, {-30, ""}, {30.001, "delta-beyond-phi"}, {-30.001, "delta-beyond-phi"}};
  for (const auto& d : deltas) EXPECT_EQ(codes(plain, d.delta), d.codes) << d.delta;
  EXPECT_EQ(nonFiniteResults(inf), "MOT Infinity");
}

TEST(SolveWarningsTest, KvOfTheOtherSignNamedWhereItGoverns) {
  // Active: the other sign needing more than 0.1 % more thrust is flagged;
  // passive: giving more than 0.1 % less resistance.
  static const struct {
    EarthPressure pressure;
    double other;  // PotherKv against P = 50
    bool flagged;
  } cases[] = {
      {EarthPressure::kActive, 50.06, true},   {EarthPressure::kActive, 50.04, false},
      {EarthPressure::kActive, 40, false},     {EarthPressure::kPassive, 49.94, true},
      {EarthPressure::kPassive, 49.96, false}, {EarthPressure::kPassive, 60, false},
      {EarthPressure::kActive, NAN, false},
  };
  for (const auto& c : cases) {
    WallInput in;
    in.section.height = 6;
    in.section.phiDeg = 30;
    in.section.kv = 0.1;
    in.section.pressure = c.pressure;
    WallSolution w = clean();
    w.PotherKv = c.other;
    bool flagged = false;
    for (const SolveWarning k : wallWarnings(in, w)) flagged = flagged || k == SolveWarning::kKvOtherSign;
    EXPECT_EQ(flagged, c.flagged) << c.other;
    if (flagged) {
      const std::string text = explainWarning(SolveWarning::kKvOtherSign, in, w);
      EXPECT_TRUE(text.starts_with("kv-other-sign: with kv -0.1 (the other sign) P would be " +
                                   std::string(c.pressure == EarthPressure::kPassive ? "49.9400"
                                                                                     : "50.0600")))
          << text;
    }
  }
}

TEST(SolveWarningsTest, PlanarPassiveWhereNoSpiralChecksThePlane) {
  static const struct {
    double delta;
    double PlogSpiral;
    SpiralVerdict spiral;
    bool flagged;
  } cases[] = {
      {10.001, NAN, SpiralVerdict::kWater, true},        // just above PHI / 3
      {10, NAN, SpiralVerdict::kWater, false},           // PHI / 3 itself
      {15, 40, SpiralVerdict::kDefined, false},          // the spiral checked it
      {15, NAN, SpiralVerdict::kPlanarGoverns, false},   // the plane is the spiral's limit
  };
  for (const auto& c : cases) {
    WallInput in;
    in.section.height = 6;
    in.section.phiDeg = 30;
    in.section.deltaDeg = c.delta;
    in.section.pressure = EarthPressure::kPassive;
    WallSolution w = clean();
    w.PlogSpiral = c.PlogSpiral;
    w.spiral = c.spiral;
    bool flagged = false;
    for (const SolveWarning k : wallWarnings(in, w)) flagged = flagged || k == SolveWarning::kPlanarPassive;
    EXPECT_EQ(flagged, c.flagged) << c.delta;
  }
}

// With layers each layer's own PHI and DELTA decide: the wall's keys are
// only their defaults; the plane reported is the last layer's.
TEST(SolveWarningsTest, EachLayersOwnFrictionIsJudged) {
  static const struct {
    EarthPressure pressure;
    SoilLayer second;  // under a first layer of PHI 30, DELTA 10
    double planeDeg;
    const char* codes;
  } cases[] = {
      {EarthPressure::kActive, {0, 18, 18, 30, 0, 0, 10}, 55, ""},
      {EarthPressure::kActive, {0, 18, 18, 8, 0, 0, 10}, 55, "delta-beyond-phi"},
      {EarthPressure::kActive, {0, 18, 18, 36, 0, 0, 10}, 35, "plane-below-phi"},
      {EarthPressure::kPassive, {0, 18, 18, 24, 0, 0, 8}, 25, ""},
      {EarthPressure::kPassive, {0, 18, 18, 24, 0, 0, 8.001}, 25, "planar-passive"},
  };
  for (const auto& c : cases) {
    WallInput in;
    in.section.height = 6;
    in.section.phiDeg = 30;
    in.section.deltaDeg = 10;
    in.section.pressure = c.pressure;
    in.section.layers = {{3, 18, 18, 30, 0, 0, 10}, c.second};
    WallSolution w = clean();
    w.planeDeg = c.planeDeg;
    std::string text;
    for (const SolveWarning k : wallWarnings(in, w)) {
      if (!text.empty()) text += ";";
      text += warningCode(k);
    }
    EXPECT_EQ(text, c.codes) << c.second.phiDeg << " " << c.second.deltaDeg;
  }
}

}  // namespace
