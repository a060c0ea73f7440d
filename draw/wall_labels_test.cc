/*
 * Tests the word helpers and the drawn load rows. planeSiteText and loadLabelText are checked
 * against fixed strings in m-kN units. Then one wall with a trapezoid and a line load goes through
 * buildWallSheet, and the test checks the trapezoid's arrows and the title-block rows of both
 * loads.
 */
#include "draw/wall_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "draw/text_measure_test_support.h"
#include "draw/wall_title_block.h"

namespace {

TEST(WallLabelsTest, PlaneSitesAndLoadsInWords) {
  static const struct {
    PlaneAt at;
    const char* expected;
  } sites[] = {
      {{PlaneSite::kInterior, 0}, "interior"},
      {{PlaneSite::kGround, 0}, "through the top of the back"},
      {{PlaneSite::kGround, 2}, "through ground point 2"},
      {{PlaneSite::kLoad, 3, kStripLoad}, "at an end of strip 3"},
      {{PlaneSite::kLoad, 1, kLineLoad}, "below line load 1"},
      {{PlaneSite::kLoad, 1, kLineLoad, true}, "below line load 1, the load just off the wedge"},
      {{PlaneSite::kLoad, 2, kTrapezoidLoad}, "at an end of trapezoid 2"},
  };
  for (const auto& c : sites) EXPECT_EQ(planeSiteText(c.at), c.expected);

  const UnitNames u = unitNames("m-kN");
  static const struct {
    LoadKindId kind;
    LoadValues load;
    const char* expected;
  } loads[] = {
      {kStripLoad, {1, 4, 12.5}, "strip 2 q = 12.500 kPa"},
      {kLineLoad, {3, 40}, "line 2 Q = 40.000 kN/m"},
      {kTrapezoidLoad, {1, 4, 0, 12.5}, "trapezoid 2 q = 0.000 to 12.500 kPa"},
  };
  // Each load is labelled as index 2. The expected strings show which field each kind reads as its
  // intensity: the third for a strip, the second for a line load, and the third and fourth for a
  // trapezoid.
  for (const auto& c : loads) EXPECT_EQ(loadLabelText(c.kind, 2, c.load, u), c.expected);
}

// A trapezoid on level ground, as the drawing shows it: a row of arrows
// each as long as the intensity under it is of the largest, and its rows
// in the title block; a line load's size and place on rows of their own,
// each with its unit.
TEST(WallLabelsTest, ATrapezoidsArrowsAndRows) {
  WallInput in;
  GeneralSection& s = in.section;
  s.height = 6;
  s.gamma = 18;
  s.phiDeg = 30;
  s.deltaDeg = 10;
  // The trapezoid runs from x 1 to 4, with its intensity falling from 12 to 3.
  s.loads[kTrapezoidLoad] = {{1, 4, 12, 3}};
  s.loads[kLineLoad] = {{5, 2}};
  const WallSheet sheet = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure());
  ASSERT_EQ(sheet.section.rows.size(), 1u);
  const LoadRow& row = sheet.section.rows[0];
  EXPECT_EQ(row.kind, kTrapezoidLoad);
  EXPECT_EQ(row.index, 1);
  ASSERT_GE(row.arrows.size(), 3u);
  // The ground is level at the wall's height of 6, so every head stands at y 6. The end arrows sit
  // exactly on the load's ends, since only the inner arrows are staggered.
  EXPECT_DOUBLE_EQ(row.arrows.front().head.x, 1);
  EXPECT_DOUBLE_EQ(row.arrows.back().head.x, 4);
  const double full = sheet.section.arrowLength;
  for (const LoadArrow& a : row.arrows) {
    EXPECT_DOUBLE_EQ(a.head.y, 6);
    // The intensity falls linearly from 12 at x 1 to 3 at x 4, and each arrow is arrowLength times
    // q over the largest, 12. The arrow at x 4 is therefore a quarter of arrowLength. This is the
    // only row, so it has no layer offset.
    const double q = 12 - 9 * (a.head.x - 1) / 3;
    EXPECT_NEAR(a.tail.y - a.head.y, full * q / 12, 1e-12 * full) << a.head.x;
  }

  const std::vector<TitleRow> rows = wallInputRows(sheet);
  const auto at = std::find_if(rows.begin(), rows.end(),
                               [](const TitleRow& r) { return r.label == "trapezoid 1"; });
  ASSERT_NE(at, rows.end());
  // The trapezoid's title row gives both intensities, and its span follows on the next row as "(1,
  // 4)".
  EXPECT_EQ(at->value, "12 to 3");
  EXPECT_EQ(at->unit, "kPa");
  ASSERT_NE(at + 1, rows.end());
  EXPECT_EQ((at + 1)->label, "  from, to");
  EXPECT_EQ((at + 1)->value, "(1, 4)");

  const auto line = std::find_if(rows.begin(), rows.end(),
                                 [](const TitleRow& r) { return r.label == "line 1"; });
  ASSERT_NE(line, rows.end());
  ASSERT_NE(line + 1, rows.end());
  const std::vector<std::string> shown = {line->value, line->unit, (line + 1)->label,
                                          (line + 1)->value, (line + 1)->unit};
  // The line load's intensity is given to three decimals with its unit, and its position follows
  // on the next row in the length unit.
  EXPECT_EQ(shown, (std::vector<std::string>{"2.000", "kN/m", "  at x", "5", "m"}));
}

}  // namespace
