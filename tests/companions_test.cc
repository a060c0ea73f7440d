// The companions on the same files: pawedge-check and pawedge-draw flag
// the same problems, and a batch taken to pawedge-solve by
// pawedge-check --format toml gives pawedge-check's maximum-thrust wedge.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/csv_records.h"
#include "tests/process_runner.h"

namespace {

ProcessResult runIn(const TempDir& dir, std::vector<std::string> argv) {
  ProcessOptions o;
  o.argv = std::move(argv);
  o.cwd = dir.path();
  return runProcess(o);
}

// The records as maps from the header's names.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& text) {
  const auto records = parseCsv(text);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t i = 1; i < records.size(); ++i) {
    std::map<std::string, std::string> row;
    for (std::size_t k = 0; k < records[0].size() && k < records[i].size(); ++k) {
      row[records[0][k]] = records[i][k];
    }
    rows.push_back(row);
  }
  return rows;
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
  return n;
}

TEST(Companions, CheckAndDrawFlagTheSameProblems) {
  TempDir dir;
  writeFile(dir.file("warnings.dat"), readFile(sourcePath("tests/testdata/companions/warnings.dat")));
  const ProcessResult check =
      runIn(dir, {PAWEDGE_CHECK_BIN, "--format", "csv", "warnings.dat"});
  ASSERT_EQ(check.exitStatus, 1) << check.err;
  const ProcessResult draw = runIn(dir, {PAWEDGE_DRAW_BIN, "warnings.dat"});
  ASSERT_EQ(draw.exitStatus, 0) << draw.err;

  const auto rows = csvRows(check.out);
  ASSERT_EQ(rows.size(), 13u);
  bool someClean = false, someSeveral = false;
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    const std::string& codes = rows[n - 1].at("warnings");
    const std::size_t flagged = codes.empty() ? 0 : countOf(codes, ";") + 1;
    // The sheet's warning box is the one thing filled in its pale red.
    const std::string svg = readFile(dir.file("warnings-" + std::to_string(n) + ".svg"));
    const bool boxed = countOf(svg, "rgb(100%,90%,88%)") > 0;
    EXPECT_EQ(boxed, flagged > 0) << "problem " << n << " (" << rows[n - 1].at("title")
                                  << "): " << codes;
    someClean = someClean || flagged == 0;
    someSeveral = someSeveral || flagged > 1;
  }
  EXPECT_TRUE(someClean && someSeveral);
  // The problem the two used to disagree on: XA infinite, every result finite.
  EXPECT_EQ(rows[1].at("warnings"), "non-finite");
}

TEST(Companions, ABatchTakenToPawedgeSolveGivesTheMaximumThrustWedge) {
  TempDir dir;
  writeFile(dir.file("walls.dat"), readFile(sourcePath("examples/walls.dat")));
  const ProcessResult toml = runIn(dir, {PAWEDGE_CHECK_BIN, "--format", "toml", "-o", "walls.toml",
                                         "walls.dat"});
  ASSERT_NE(toml.exitStatus, 2) << toml.err;
  const ProcessResult check = runIn(dir, {PAWEDGE_CHECK_BIN, "--format", "csv", "walls.dat"});
  ASSERT_NE(check.exitStatus, 2) << check.err;
  const ProcessResult solve = runIn(dir, {PAWEDGE_SOLVE_BIN, "--format", "csv", "walls.toml"});
  ASSERT_NE(solve.exitStatus, 2) << solve.err << readFile(dir.file("walls.toml"));

  const auto checked = csvRows(check.out);
  const auto solved = csvRows(solve.out);
  ASSERT_EQ(checked.size(), 3u);
  ASSERT_EQ(solved.size(), checked.size());
  for (std::size_t i = 0; i < checked.size(); ++i) {
    const auto& c = checked[i];
    const auto& s = solved[i];
    SCOPED_TRACE(c.at("title"));
    EXPECT_EQ(s.at("title"), c.at("title"));
    // The same doubles, written in their shortest form by both.
    EXPECT_EQ(s.at("PAH"), c.at("max_PAH"));
    EXPECT_EQ(s.at("plane_deg"), c.at("max_plane_deg"));
    EXPECT_EQ(s.at("ybar"), c.at("max_ybar"));
    EXPECT_EQ(s.at("MOT"), c.at("max_MOT"));
    // P is the thrust along ANGPA, of which max_PAH is the horizontal part.
    const double angpa = std::stod(c.at("ANGPA")) * M_PI / 180;
    EXPECT_NEAR(std::stod(s.at("P")) * std::cos(angpa), std::stod(c.at("max_PAH")), 1e-12);
  }
  // Each wall names the problem it came from.
  const std::string walls = readFile(dir.file("walls.toml"));
  for (const char* origin : {"# walls.dat, problem 1 (line 2)", "# walls.dat, problem 3 (line 6)"}) {
    EXPECT_NE(walls.find(origin), std::string::npos) << origin << "\n" << walls;
  }
}

}  // namespace
