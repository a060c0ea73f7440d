// The drawing of the worked examples checked against the analysis: the
// points, the wedge outline, the thrust and the trial plot.
#include "draw/section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "draw/sheet.h"
#include "draw/text_measure_test_support.h"

namespace {

constexpr double k4 = 5e-5;  // agreement with a value printed to 4 decimals

struct Example {
  const char* name;
  ProblemInput in;
  int geometryCase;
  Point B, D;  // D NaN where the example gives none
  double ANGPA;
  std::vector<double> THETAs;  // every trial, the converged one last; empty: not given
};

const Example kExamples[] = {
    {"case1_rule2",
     {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25},
     1,
     {19.2945, 27.0000},
     {32.1098, 18.5386},
     9.9262,
     {10, 20, 30, 21, 22, 23, 24, 25, 24.1, 24.2, 24.3, 24.4, 24.5, 24.41, 24.42, 24.43, 24.44,
      24.45}},
    {"case2_rule3",
     {4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25},
     2,
     {56.9530, 50.4764},
     {71.1697, 41.0898},
     26.5650,
     {10, 20, 11, 12, 11.1, 11.2, 11.3, 11.4, 11.5, 11.6, 11.51, 11.52, 11.53, 11.54, 11.55}},
    {"case1_rule1",
     {4, 20, 22, 40, 42, 0.12, 30, 26.565, 0.25},
     1,
     {42.4125, 42.0000},
     {NAN, NAN},
     26.5650,
     {}},
};

void expectPoint(Point actual, Point expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

void PrintTo(const Example& ex, std::ostream* os) { *os << ex.name; }

class WorkedExampleTest : public testing::TestWithParam<Example> {};

TEST_P(WorkedExampleTest, WedgeMatchesTheAnalysis) {
  const Example& ex = GetParam();
  const Sheet sheet = buildSheet(ex.in, "walls", 1, sheetTextMeasure());
  const SectionGeometry& s = sheet.section;
  ASSERT_TRUE(sheet.analysis.outcome.result);
  const WedgeResult& r = *sheet.analysis.outcome.result;

  ASSERT_TRUE(s.hasWedge);
  EXPECT_EQ(s.geometryCase, ex.geometryCase);
  expectPoint(s.B, ex.B, k4, "B");
  if (!std::isnan(ex.D.x)) expectPoint(s.D, ex.D, k4, "D");
  // The drawn trial is the one the search converged on, bit for bit.
  EXPECT_EQ(s.B.x, r.XB);
  EXPECT_EQ(sheet.analysis.outcome.converged->trial.WABD, r.WABD);
  EXPECT_EQ(sheet.analysis.outcome.converged->trial.WACGB, r.WACGB);

  // The wedge above the trial plane, by its case.
  std::vector<Point> outline = {{0, 0}, {0, ex.in.YC}};
  if (ex.geometryCase == 1) outline.push_back({ex.in.XG, ex.in.YG});
  outline.push_back(ex.B);
  ASSERT_EQ(s.wedge.size(), outline.size());
  for (std::size_t i = 0; i < outline.size(); ++i) expectPoint(s.wedge[i], outline[i], k4, "wedge");

  // D lies on the phi-line, and B-D falls at PSI = (90 - BETA) - PHI.
  EXPECT_NEAR(s.D.y / s.D.x, std::tan(ex.in.PHI / DPR), 1e-12);
  EXPECT_NEAR((s.B.y - s.D.y) / (s.B.x - s.D.x), -std::tan((90 - ex.in.BETA - ex.in.PHI) / DPR),
              1e-12);

  // The thrust arrow ends on the wall at YC/3 and comes in at ANGPA.
  expectPoint(s.thrustHead, {0, ex.in.YC / 3}, 1e-12, "thrust head");
  const double angle =
      std::atan2(s.thrustTail.y - s.thrustHead.y, s.thrustTail.x - s.thrustHead.x) * DPR;
  EXPECT_NEAR(angle, ex.ANGPA, k4);
  EXPECT_NEAR(r.ANGPA, ex.ANGPA, k4);
}

TEST_P(WorkedExampleTest, SectionIsToScaleInsideItsPanel) {
  const Sheet sheet = buildSheet(GetParam().in, "walls", 1, sheetTextMeasure());
  const SectionGeometry& s = sheet.section;
  const SheetLayout& l = sheet.layout;
  EXPECT_EQ(l.section.sx, l.section.sy);
  // The first worked example's PAH and MOT fall below the maximum-thrust
  // wedge's: a box, and the section below it, still to scale.
  EXPECT_EQ(l.warningBox.h == 0, sheet.warnings.empty());
  std::vector<Point> drawn = {s.origin, s.C,          s.G,         s.levelEnd, s.phiEnd,
                              s.B,      s.D,          s.thrustTail, s.thrustHead};
  for (Point h : s.surchargeHeads) drawn.push_back({h.x, h.y + s.arrowLength});
  for (Point p : drawn) {
    ASSERT_TRUE(isFinite(p));
    EXPECT_TRUE(l.sectionArea.contains(l.section.toPage(p))) << p.x << "," << p.y;
  }
  // The drawing leaves no more than the margins unused along one side.
  const double usedW = l.section.sx * (s.extent.x1 - s.extent.x0);
  const double usedH = l.section.sy * (s.extent.y1 - s.extent.y0);
  EXPECT_TRUE(std::fabs(usedW - l.sectionArea.w) < 1e-6 ||
              std::fabs(usedH - l.sectionArea.h) < 1e-6);
}

TEST_P(WorkedExampleTest, PlotShowsEveryTrialInSearchOrder) {
  const Example& ex = GetParam();
  // The trials as the search itself hands them out, the converged one last.
  std::vector<double> THETAs;
  const SearchOutcome outcome = runWedgeSearch(
      ex.in, [&](double THETA, double, double, double, double) { THETAs.push_back(THETA); });
  ASSERT_TRUE(outcome.result);
  THETAs.push_back(outcome.result->THETA);
  if (!ex.THETAs.empty()) {
    ASSERT_EQ(THETAs.size(), ex.THETAs.size());
    for (std::size_t i = 0; i < THETAs.size(); ++i) EXPECT_NEAR(THETAs[i], ex.THETAs[i], 1e-9);
  }

  const Sheet sheet = buildSheet(ex.in, "walls", 1, sheetTextMeasure());
  const SheetLayout& l = sheet.layout;
  ASSERT_EQ(l.plotWABD.size(), THETAs.size());
  ASSERT_EQ(l.plotWACGB.size(), THETAs.size());
  for (std::size_t i = 0; i < THETAs.size(); ++i) {
    // Back from the page to THETA: the i-th point is the i-th trial.
    EXPECT_NEAR((l.plotWABD[i].at.x - l.plot.tx) / l.plot.sx, THETAs[i], 1e-9) << i;
    EXPECT_EQ(l.plotWABD[i].at.x, l.plotWACGB[i].at.x);
    EXPECT_TRUE(l.plotArea.contains(l.plotWABD[i].at));
    EXPECT_TRUE(l.plotArea.contains(l.plotWACGB[i].at));
    EXPECT_EQ(l.plotWABD[i].off, OffScale::kNo);
    EXPECT_EQ(l.plotWACGB[i].off, OffScale::kNo);
  }
  EXPECT_EQ(l.plotOffScaleTrials, 0);
  // The converged THETA is marked where the last trial stands.
  EXPECT_EQ(l.plotConvergedX, l.plotWABD.back().at.x);
  // The two weights meet there: the last points are within a point of each
  // other on a plot some 160 points high.
  EXPECT_NEAR(l.plotWABD.back().at.y, l.plotWACGB.back().at.y, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleTest, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<Example>& info) {
                           return std::string(info.param.name);
                         });

TEST(SectionGeometryTest, UnconvergedSearchDrawsNoWedgeOrThrust) {
  const Sheet sheet = buildSheet({4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}, "walls", 1, sheetTextMeasure());
  const SectionGeometry& s = sheet.section;
  ASSERT_FALSE(sheet.analysis.outcome.result);
  EXPECT_FALSE(s.hasWedge);
  EXPECT_TRUE(s.wedge.empty());
  EXPECT_FALSE(isFinite(s.B));
  EXPECT_FALSE(isFinite(s.thrustTail));
  EXPECT_FALSE(s.hasMaxPlane);
  // The trials are still all there for the plot.
  EXPECT_EQ(static_cast<int>(sheet.layout.plotWABD.size()), sheet.analysis.outcome.failedTrials);
  EXPECT_TRUE(std::isnan(sheet.layout.plotConvergedX));
}

TEST(SectionGeometryTest, SurchargeArrowsStandOnTheLevelSurface) {
  ProblemInput in{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25};
  SectionGeometry s = buildSheet(in, "w", 1, sheetTextMeasure()).section;
  ASSERT_FALSE(s.surchargeHeads.empty());
  for (Point h : s.surchargeHeads) {
    EXPECT_EQ(h.y, in.YG);
    EXPECT_GT(h.x, in.XG);
    EXPECT_LT(h.x, s.levelEnd.x);
  }
  in.WSC = 0;
  EXPECT_TRUE(buildSheet(in, "w", 1, sheetTextMeasure()).section.surchargeHeads.empty());
}

TEST(SectionGeometryTest, OffSlopeGShowsTheSlopeAtBetaAsLongAsCG) {
  static const struct {
    ProblemInput in;
    bool offSlope;
  } cases[] = {
      {{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, false},
      {{4, 20, 22, 10, 37, 0.12, 30, 26.565, 0.25}, true},   // mistyped YG
      {{4, 20, 22, 10, 27, 0.12, 30, 90, 0.25}, true},       // vertical slope
  };
  for (const auto& c : cases) {
    const SectionGeometry s = buildSheet(c.in, "w", 1, sheetTextMeasure()).section;
    EXPECT_EQ(s.offSlope, c.offSlope) << c.in.YG << " " << c.in.BETA;
    if (!s.offSlope) continue;
    const double dx = s.slopeEnd.x - s.C.x, dy = s.slopeEnd.y - s.C.y;
    EXPECT_NEAR(std::atan2(dy, dx) * DPR, c.in.BETA, 1e-6);
    EXPECT_NEAR(std::hypot(dx, dy), std::hypot(s.G.x - s.C.x, s.G.y - s.C.y), 1e-9);
    // Drawn to scale with the rest, not stretched to G's x.
    EXPECT_LT(s.extent.y1, 3 * c.in.YG);
  }
}

// The maximum-thrust wedge's plane, drawn beside the trial plane, meets the
// ground where its wedge ends: on C-G or on the level surface beyond G.
TEST(SectionGeometryTest, MaxThrustPlaneEndsOnTheGround) {
  static const struct {
    const char* name;
    ProblemInput in;
    double degrees;
    Point exit;  // NaN: meets neither part of the ground
  } cases[] = {
      {"level beyond G", {4, 15, 15, 0, 15, 0.12, 30, 0, 0.25}, 60, {15 / std::sqrt(3.0), 15}},
      {"on C-G", {4, 20, 20, 10, 30, 0.12, 30, 45, 0}, 80, {20 / (std::tan(80 * M_PI / 180) - 1),
                                                            20 + 20 / (std::tan(80 * M_PI / 180) - 1)}},
      {"below the horizontal", {4, 20, 20, 10, 30, 0.12, 30, 45, 0}, -10, {NAN, NAN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Point p = groundExit(c.in, c.degrees);
    if (!isFinite(c.exit)) {
      EXPECT_FALSE(isFinite(p));
      continue;
    }
    EXPECT_NEAR(p.x, c.exit.x, 1e-9);
    EXPECT_NEAR(p.y, c.exit.y, 1e-9);
  }
  // Level ground under a surcharge: the maximum-thrust plane at 60 degrees
  // while the search settles on a flatter one.
  const Sheet sheet = buildSheet({4, 15, 15, 0, 15, 0.12, 30, 0, 0.25}, "level", 1, sheetTextMeasure());
  ASSERT_TRUE(sheet.section.hasMaxPlane);
  EXPECT_NEAR(sheet.analysis.maxThrust->planeDeg, 60, 1e-3);
  EXPECT_NEAR(sheet.section.maxPlaneExit.x, 15 / std::sqrt(3.0), 1e-3);
  EXPECT_NEAR(sheet.analysis.maxThrust->PAH, 5.75, 1e-5);
}

TEST(SectionGeometryTest, RayExitLeavesThroughTheNearestSide) {
  const Extent e{-2, -1, 10, 5};
  // DPR is not 180/pi: 90 "degrees" is vertical to about 1e-8.
  expectPoint(rayExit(e, 0), {10, 0}, 1e-12, "level");
  expectPoint(rayExit(e, 90), {0, 5}, 1e-6, "vertical");
  expectPoint(rayExit(e, 45), {5, 5}, 1e-6, "top");
  expectPoint(rayExit(e, 180), {-2, 0}, 1e-6, "back");
  EXPECT_FALSE(isFinite(rayExit(e, NAN)));
}

}  // namespace
