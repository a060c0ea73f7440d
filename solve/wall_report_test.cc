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

// A wedge load is named by its number in the file, elastic loads of its
// table counted: the one wedge line, the file's second, is line:2.
TEST(WallReportTest, PlaneAtCountsTheElasticLoadsOfItsTable) {
  WallInput in;
  GeneralSection& s = in.section;
  s.height = 6;
  s.gamma = 18;
  s.phiDeg = 30;
  s.deltaDeg = 10;
  s.loads[kLineLoad] = {{2, 200}};
  s.elasticLoads = {{ElasticKind::kLine, {1, 100}, StripFactor::kRigid, 1}};
  in.loadNumbers[kLineLoad] = {2};
  const WallReport r = reportWall("w.toml", 1, in);
  ASSERT_EQ(r.solution.planeAt, (PlaneAt{PlaneSite::kLoad, 1, kLineLoad}));
  std::vector<std::string> texts, codes;
  reportFields(r, &texts, &codes);
  EXPECT_EQ(texts[0], "line:2");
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
