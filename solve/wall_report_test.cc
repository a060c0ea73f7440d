#include "solve/wall_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solve/report_writer.h"

namespace {

// The report's plane_at: the site, a load by its kind's name and number.
TEST(WallReportTest, PlaneAtNamesTheSiteAndTheLoad) {
  static const struct {
    PlaneAt at;
    const char* expected;
  } cases[] = {
      {{PlaneSite::kInterior, 0}, "interior"},
      {{PlaneSite::kGround, 2}, "ground:2"},
      {{PlaneSite::kLoad, 3, kStripLoad}, "strip:3"},
      {{PlaneSite::kLoad, 1, kLineLoad}, "line:1"},
      {{PlaneSite::kLoad, 1, kLineLoad, true}, "line:1:outside"},
      {{PlaneSite::kLoad, 2, kTrapezoidLoad}, "trapezoid:2"},
  };
  for (const auto& c : cases) EXPECT_EQ(planeAtText(c.at), c.expected);
}

// The text block places columns by name, each once: a column renamed in
// the row is caught here, not shown without its unit.
TEST(WallReportTest, TheTextBlockPlacesColumnsOfTheRowOnce) {
  const std::vector<std::string_view>& columns = reportColumns();
  const std::vector<std::string_view> placed = blockColumnNames();
  for (const std::string_view name : placed) {
    EXPECT_EQ(std::count(columns.begin(), columns.end(), name), 1) << name;
    EXPECT_EQ(std::count(placed.begin(), placed.end(), name), 1) << name;
  }
}

}  // namespace
