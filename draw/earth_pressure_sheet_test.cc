// Sheets of passive walls and walls at rest: the thrust's arrow, the log
// spiral where it governs, and texts without NaN that name the pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/text_measure_test_support.h"
#include "draw/wall_labels.h"
#include "draw/wall_sheet.h"
#include "draw/wall_title_block.h"
#include "engine/angles.h"

namespace {

struct Wall {
  EarthPressure pressure;
  double batter, delta, cohesion;
  double rise;   // of the ground over 20 from the top of the back; 0: level
  double water;  // the table's height; 0: dry
  double surcharge, ocr;
};

WallInput wallOf(const Wall& w) {
  WallInput in;
  GeneralSection& s = in.section;
  s.pressure = w.pressure;
  s.height = 3;
  s.batterDeg = w.batter;
  s.gamma = 18;
  s.phiDeg = 32;
  s.deltaDeg = w.delta;
  s.cohesion = w.cohesion;
  if (w.rise != 0) s.ground = {{20, 3 + w.rise}};
  if (w.water != 0) {
    s.hasWater = true;
    s.water = {w.water, 20, 9.81, false};
  }
  s.surcharge = w.surcharge;
  s.ocr = w.ocr;
  return in;
}

WallSheet sheetOf(const Wall& w) {
  return buildWallSheet(wallOf(w), "m-kN", "t", 1, sheetTextMeasure());
}

constexpr EarthPressure kActive = EarthPressure::kActive, kPassive = EarthPressure::kPassive,
                        kAtRest = EarthPressure::kAtRest;

// The arrow at YBAR comes in from the soil and points at the wall: down at
// OMEGA + DELTA for an active thrust, up at DELTA - OMEGA for a passive
// one, level at rest; with water on the back it is the resultant, along
// PAH and PAV (PAV counted upward for a passive wall).
TEST(EarthPressureSheetTest, TheThrustPointsAtTheWallFromItsSide) {
  static const struct {
    const char* name;
    Wall wall;
    double upDeg;  // the arrow's rise toward the wall, degrees; NaN: along PAH, PAV
    double sense;  // of PAV in the resultant: +1 counted upward
  } cases[] = {
      {"active", {kActive, 5, 15, 0, 0, 0, 0, 1}, -20, 0},
      {"passive, plane", {kPassive, 5, 15, 5, 2, 0, 0, 1}, 10, 0},
      {"passive, log spiral", {kPassive, 5, 20, 0, 0, 0, 0, 1}, 15, 0},
      {"passive, delta below the batter", {kPassive, 15, 10, 0, 0, 0, 0, 1}, -5, 0},
      {"passive, water", {kPassive, 5, 15, 0, 2, 1.5, 0, 1}, NAN, 1},
      {"at rest, water", {kAtRest, 0, 0, 0, 0, 1.5, 10, 2}, NAN, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallSheet sheet = sheetOf(c.wall);
    const WallSolution& w = sheet.solution;
    const LoadArrow& a = sheet.section.thrust;
    ASSERT_TRUE(sheet.section.hasThrust);
    ASSERT_EQ(sheet.section.thrustIsResultant, c.wall.water != 0);
    EXPECT_NEAR(a.head.y, w.ybar, 1e-12);
    EXPECT_NEAR(a.head.x, -w.ybar * std::tan(radians(c.wall.batter)), 1e-12);
    EXPECT_GT(a.tail.x, a.head.x);  // from the soil's side
    const double up = degrees(std::atan2(a.head.y - a.tail.y, a.tail.x - a.head.x));
    const double expected = std::isnan(c.upDeg) ? degrees(std::atan2(w.PAV, w.PAH)) : c.upDeg;
    EXPECT_NEAR(up, expected, 1e-9);
    // Uw at its own point: the engine's, or at rest (no wedge to place it)
    // a third of the way up from the heel to the table.
    if (c.wall.water != 0) {
      const double at =
          c.wall.pressure == kAtRest
              ? c.wall.water / 3
              : sheet.trace.forcesAt[static_cast<std::size_t>(ForceKind::kBackWater)].y;
      EXPECT_NEAR(sheet.section.waterForce.head.y, at, 1e-12);
    }
  }
}

// Where the log spiral governs a passive wall there is no plane: the sheet
// draws the spiral's surface from the heel to the ground and the soil it
// bounds, names it with KP, places its pole, and the plot rings the least
// plane under the spiral's P. Where the plane governs, the plane as ever.
TEST(EarthPressureSheetTest, TheLogSpiralIsDrawnWhereItGoverns) {
  static const struct {
    const char* name;
    Wall wall;
    bool spiral;
  } cases[] = {
      {"level, delta 20", {kPassive, 0, 20, 0, 0, 0, 0, 1}, true},
      {"rising slope, battered", {kPassive, 5, 20, 0, 4, 0, 0, 1}, true},
      {"cohesion: the plane", {kPassive, 0, 20, 5, 0, 0, 0, 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallSheet sheet = sheetOf(c.wall);
    const WallSolution& w = sheet.solution;
    const WallSection& d = sheet.section;
    ASSERT_EQ(w.logSpiralGoverns, c.spiral);
    EXPECT_EQ(d.hasSpiral, c.spiral);
    EXPECT_EQ(d.hasWedge, !c.spiral);
    std::string spiralLabel;
    for (const PlacedLabel& l : layoutWallLabels(sheet, sheetTextMeasure()).labels) {
      if (l.text.rfind("log spiral", 0) == 0) spiralLabel = l.text;
    }
    if (!c.spiral) {
      EXPECT_EQ(spiralLabel, "");
      continue;
    }
    const std::vector<PlanePoint<double>>& surface = sheet.trace.logSpiral;
    ASSERT_EQ(d.spiral.size(), surface.size());
    EXPECT_EQ(d.spiral.front().x, 0);
    EXPECT_EQ(d.spiral.front().y, 0);
    EXPECT_EQ(d.spiral.back().x, surface.back().x);
    EXPECT_NEAR(d.spiral.back().y, groundHeightAt(sheet.input.section, d.spiral.back().x), 1e-9);
    // The soil's outline: up the back, along the ground, down the surface.
    ASSERT_EQ(d.spiralMass.size(), surface.size() + 2);
    EXPECT_EQ(d.spiralMass[1].y, d.top.y);
    EXPECT_EQ(d.spiralMass[2].x, d.spiral.back().x);
    EXPECT_EQ(spiralLabel, "log spiral, KP = " + formatValue(w.K, 3));
    EXPECT_TRUE(d.poleShown);
    EXPECT_EQ(d.spiralPole.x, sheet.trace.logSpiralPole.x);
    const WallSheetLayout& l = sheet.layout;
    EXPECT_TRUE(isFinite(l.maximum));
    EXPECT_NEAR(l.plot.toPage({0, w.Pplanar}).y, l.maximum.y, 1e-9);
    EXPECT_NEAR(l.plot.toPage({0, w.PlogSpiral}).y, l.spiralY, 1e-9);
    EXPECT_LT(w.PlogSpiral, w.Pplanar);
  }
}

// About a passive wall's least P the trials rise steeply, some toward
// P -> +inf within a few degrees: the plot spans 0 to a few times the least
// P and marks the rest at its upper edge.
TEST(EarthPressureSheetTest, ThePlotOfAPassiveWallIsScaledToItsMinimum) {
  WallInput in = wallOf({kPassive, 0, 25, 5, 0, 0, 0, 1});
  in.section.phiDeg = 40;
  const WallSheet sheet = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure());
  const WallSolution& w = sheet.solution;
  const Extent& e = sheet.layout.plotExtent;
  ASSERT_FALSE(w.logSpiralGoverns);
  double steepest = 0;
  int above = 0;
  for (const ThrustTrial& t : sheet.trace.search.trials) {
    if (std::fabs(t.rhoDeg - w.planeDeg) <= kPlotNearDeg) steepest = std::max(steepest, t.P);
    above += t.P > e.y1;
  }
  ASSERT_GT(steepest, 10 * w.P);  // near trials far above the least
  const double span = e.y1 - e.y0;
  EXPECT_GE(e.y1, 3 * w.P - 0.5 * w.P);
  EXPECT_LE(e.y1, 3 * w.P + 0.1 * span);
  EXPECT_LE(e.y0, 0);
  EXPECT_GT(above, 0);
  EXPECT_EQ(sheet.layout.offScaleTrials, above);
}

std::vector<std::string> everyText(const WallSheet& sheet) {
  std::vector<std::string> texts;
  for (const std::vector<PlacedLabel>* labels :
       {&sheet.titleBlock.labels, &sheet.plotTexts.labels, &sheet.warningLabels}) {
    for (const PlacedLabel& l : *labels) texts.push_back(l.text);
  }
  for (const PlacedLabel& l : layoutWallLabels(sheet, sheetTextMeasure()).labels) {
    texts.push_back(l.text);
  }
  return texts;
}

std::string valueOf(const std::vector<TitleRow>& rows, const std::string& label) {
  for (const TitleRow& r : rows) {
    if (r.label == label) return r.value;
  }
  return "(no row)";
}

// No text on the sheet is NaN or infinite; the title block names the
// pressure, a wall at rest shows K0 and OCR and its pressure diagram but
// no plot, and a passive wall both thrusts and which governs.
TEST(EarthPressureSheetTest, EachSheetNamesItsPressureAndShowsNoNaN) {
  static const struct {
    const char* name;
    Wall wall;
    const char* pressure;
    const char* governs;  // "": no such row
    const char* plot;     // in the plot's panel
  } cases[] = {
      {"active", {kActive, 0, 15, 0, 0, 0, 0, 1}, "active", "", "max P "},
      {"passive, log spiral", {kPassive, 0, 20, 0, 0, 0, 0, 1}, "passive", "log spiral",
       "least plane P "},
      {"passive, cohesion", {kPassive, 0, 20, 5, 0, 0, 0, 1}, "passive", "plane", "min P "},
      {"at rest, water and surcharge", {kAtRest, 0, 0, 0, 0, 2, 10, 2}, "at rest", "",
       "no wedge, no trials"},
      {"at rest, rising ground", {kAtRest, 0, 0, 0, 2, 0, 0, 1}, "at rest", "",
       "no wedge, no trials"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallSheet sheet = sheetOf(c.wall);
    for (const std::string& text : everyText(sheet)) {
      EXPECT_EQ(text.find("NaN"), std::string::npos) << text;
      EXPECT_EQ(text.find("Infinity"), std::string::npos) << text;
    }
    std::string plot;
    for (const PlacedLabel& l : sheet.plotTexts.labels) plot += l.text + " ";
    EXPECT_NE(plot.find(c.plot), std::string::npos) << plot;
    const std::vector<TitleRow> inputs = wallInputRows(sheet), results = wallResultRows(sheet);
    EXPECT_EQ(valueOf(inputs, "pressure"), c.pressure);
    const bool atRest = c.wall.pressure == kAtRest;
    EXPECT_EQ(sheet.layout.hasPlot, !atRest);
    if (atRest) {
      EXPECT_EQ(valueOf(results, "K0"), formatValue(sheet.solution.K, 4));
      EXPECT_EQ(valueOf(inputs, "OCR"), c.wall.ocr == 2 ? "2" : "1");
      EXPECT_FALSE(sheet.section.pressureOutline.empty());
      EXPECT_TRUE(sheet.layout.trials.empty());
    }
    EXPECT_EQ(valueOf(results, "governs"), *c.governs ? c.governs : "(no row)");
    if (c.wall.pressure == kPassive) {
      EXPECT_EQ(valueOf(results, "P planar"), formatValue(sheet.solution.Pplanar, 4));
    }
  }
}

}  // namespace
