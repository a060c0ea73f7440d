#include "draw/sheet_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "draw/sheet.h"
#include "draw/text_measure_test_support.h"

namespace {

// A section of 40 by 30 ft: the soil in it weighs 0.12 * 1200 = 144 k/ft,
// with 0.25 * 40 = 10 k/ft of surcharge; weights past 15400 k/ft are off.
SectionGeometry section40By30() {
  SectionGeometry s;
  s.extent.add({0, 0});
  s.extent.add({40, 30});
  return s;
}

ProblemAnalysis analysisWith(std::vector<TrialPoint> trials) {
  ProblemAnalysis a;
  a.input = {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25};
  a.trials = std::move(trials);
  return a;
}

TEST(PlotScaleTest, WeightLimitFollowsTheDrawnSoil) {
  const ProblemInput in{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25};
  EXPECT_DOUBLE_EQ(weightScaleLimit(in, section40By30().extent), 15400.0);
  ProblemInput infinite = in;
  infinite.GAMMA = INFINITY;
  EXPECT_EQ(weightScaleLimit(infinite, section40By30().extent), INFINITY);
}

TEST(PlotScaleTest, AxesSpanOnlyReasonableFiniteValues) {
  // Two ordinary trials set the scale; the third trial's WACGB is the case.
  static const struct {
    const char* name;
    double THETA, WACGB;
    OffScale off;  // of the third trial's WACGB mark
  } cases[] = {
      {"huge", 0.001, 8e306, OffScale::kAbove},
      {"past the limit", 5, 20000, OffScale::kAbove},
      {"infinite", 5, INFINITY, OffScale::kAbove},
      {"huge negative", 5, -1e300, OffScale::kBelow},
      {"minus infinity", 5, -INFINITY, OffScale::kBelow},
      {"THETA past a turn", 1e6, 30, OffScale::kRight},
      {"THETA minus infinity", -INFINITY, 30, OffScale::kLeft},
      {"both off: the weight's edge", 1e6, 1e300, OffScale::kAbove},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProblemAnalysis a =
        analysisWith({{10, 20, 55}, {20, 28, 37}, {c.THETA, NAN, c.WACGB}});
    const SheetLayout l = layoutSheet(a, section40By30(), 0);
    // The scale is that of the first two trials, padded by a few per cent.
    EXPECT_GT(l.plotExtent.x0, 9);
    EXPECT_LT(l.plotExtent.x1, 21);
    EXPECT_GT(l.plotExtent.y0, 17);
    EXPECT_LT(l.plotExtent.y1, 58);
    for (double tick : l.plotY.values) EXPECT_LT(std::fabs(tick), 100);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(l.plotWACGB[i].off, OffScale::kNo);
    const PlotMark& m = l.plotWACGB[2];
    EXPECT_EQ(m.off, c.off);
    ASSERT_TRUE(isFinite(m.at));
    const Rect& r = l.plotArea;
    ASSERT_TRUE(r.contains(m.at));  // at the edge, on its side
    if (c.off == OffScale::kAbove) {
      EXPECT_DOUBLE_EQ(m.at.y, r.y);
    }
    if (c.off == OffScale::kBelow) {
      EXPECT_DOUBLE_EQ(m.at.y, r.y + r.h);
    }
    if (c.off == OffScale::kLeft) {
      EXPECT_DOUBLE_EQ(m.at.x, r.x);
    }
    if (c.off == OffScale::kRight) {
      EXPECT_DOUBLE_EQ(m.at.x, r.x + r.w);
    }
    // A NaN weight has no place at all.
    EXPECT_FALSE(isFinite(l.plotWABD[2].at));
    EXPECT_EQ(l.plotOffScaleTrials, 1);
  }
}

TEST(PlotScaleTest, RunawaySearchAtPhiZeroKeepsAReadableAxis) {
  // THETA runs to 0 and WACGB up to the largest doubles; WABD is NaN.
  const Sheet sheet = buildSheet({4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}, "phi0", 1, sheetTextMeasure());
  const SheetLayout& l = sheet.layout;
  ASSERT_FALSE(sheet.analysis.outcome.result);
  EXPECT_LT(l.plotExtent.y1, 1e4);
  EXPECT_GT(l.plotOffScaleTrials, 300);
  int onScale = 0;
  for (const PlotMark& m : l.plotWACGB) {
    if (m.off == OffScale::kNo) ++onScale;
    if (isFinite(m.at)) {
      EXPECT_TRUE(l.plotArea.contains(m.at));
    }
  }
  EXPECT_GE(onScale, 2);  // THETA 10 and 1 at least
}

}  // namespace
