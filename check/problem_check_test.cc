#include "check/problem_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "input/problem_line.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// A record as the reader makes it from a separator and a problem line.
ProblemRecord recordOf(const std::string& line, const std::string& separator = "  WALL  ") {
  ProblemRecord r;
  r.separator = separator;
  r.line = line;
  r.lineNumber = 2;
  EXPECT_TRUE(parseProblemLine(line, FileLayout, &r.values)) << line;
  return r;
}

std::string codesOf(const CheckedProblem& p) {
  std::string codes;
  for (const Warning& w : p.warnings) codes += (codes.empty() ? "" : ";") + warningCode(w);
  return codes;
}

std::string twoDecimals(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

TEST(ProblemCheckTest, KeepsPawedgesResultAndTheRowsIdentity) {
  const CheckedProblem p = checkProblem(
      recordOf("    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250", " \tWALL 1  "),
      "walls.dat", 3);
  EXPECT_EQ(p.file, "walls.dat");
  EXPECT_EQ(p.problem, 3);
  EXPECT_EQ(p.lineNumber, 2);
  EXPECT_EQ(p.title, "WALL 1");  // blanks and tabs trimmed at either end
  ASSERT_TRUE(p.result);
  // The first worked example: 17 failed trials, then the converged one.
  EXPECT_EQ(p.trials, 18);
  EXPECT_EQ(p.result->THETA, 24.450000000000014);
  EXPECT_EQ(p.planeDeg, 30 + p.result->THETA);
  EXPECT_DOUBLE_EQ(p.deviationPct, 100 * (p.result->PAH - p.maxPAH) / p.maxPAH);
}

// A separator line longer than the reader keeps: the title is the whole
// characters of what was kept, and the row says it was cut.
TEST(ProblemCheckTest, ACutSeparatorLineGivesWholeCharactersAndIsFlagged) {
  const std::string clean = "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250";
  static const struct {
    const char* name;
    std::string separator;
    bool cut;
    std::string title;
  } cases[] = {
      {"whole line", "  WALL e\u0301 ", false, "WALL e\u0301"},
      {"cut after a letter that may have had an accent", " WALL 2 cafe", true, "WALL 2 caf"},
      {"cut inside a character", "WALL \u64c1\xE5\xA3", true, "WALL"},
      {"cut after an accent", "WALL e\u0301", true, "WALL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProblemRecord r = recordOf(clean, c.separator);
    r.separatorCut = c.cut;
    const CheckedProblem p = checkProblem(r, "walls.dat", 1);
    EXPECT_EQ(p.title, c.title);
    EXPECT_EQ(codesOf(p), c.cut ? "title-cut" : "");
  }
}

TEST(ProblemCheckTest, UnderASurchargePawedgeFallsBelowTheClassicalThrust) {
  // A wall 15 ft high under level ground; YG = YA, so the angle of PA is 0.
  // The maximum-thrust wedge is Rankine's (GAMMA H^2/2 + WSC H) Ka, Ka = 1/3,
  // with the moment (GAMMA H^3/6 + WSC H^2/2) Ka; pawedge's MOT is PAH H/3.
  static const struct {
    const char* wsc;
    double rankine, rankineMOT;
    const char* pah;
    const char* deviation;
    const char* plane;
    const char* motDeviation;
  } cases[] = {
      {"0.", 4.5, 22.5, "4.50", "-0.00", "60.00", "-0.00"},
      {".1", 5.0, 26.25, "4.97", "-0.57", "62.60", "-5.30"},
      {".25", 5.75, 31.875, "5.58", "-2.96", "65.95", "-12.48"},
      {".5", 7.0, 41.25, "6.37", "-8.98", "70.30", "-22.77"},
      {"1.", 9.5, 60.0, "7.39", "-22.17", "75.86", "-38.38"},
  };
  for (const auto& c : cases) {
    const CheckedProblem p =
        checkProblem(recordOf(std::string("4.,15.,15.,0.,15.,.12,30.,0.,") + c.wsc), "q.dat", 1);
    ASSERT_TRUE(p.result) << c.wsc;
    EXPECT_EQ(p.result->ANGPA, 0.0);
    EXPECT_NEAR(p.maxPAH, c.rankine, 1e-6 * c.rankine) << c.wsc;
    EXPECT_NEAR(p.maxPlaneDeg, 60.0, 0.001) << c.wsc;
    EXPECT_EQ(twoDecimals(p.result->PAH), c.pah) << c.wsc;
    EXPECT_EQ(twoDecimals(p.deviationPct), c.deviation) << c.wsc;
    EXPECT_EQ(twoDecimals(p.planeDeg), c.plane) << c.wsc;
    EXPECT_NEAR(p.maxMOT, c.rankineMOT, 1e-6 * c.rankineMOT) << c.wsc;
    EXPECT_EQ(twoDecimals(p.motDeviationPct), c.motDeviation) << c.wsc;
  }
}

TEST(ProblemCheckTest, OnALongSlopeTheMaximumIsRankinesWithTheThrustAlongTheSlope) {
  // G 1000 ft out on the slope, past XLIM: pawedge's angle of PA is BETA.
  static const struct {
    double H, PHI, BETA;
  } cases[] = {{15, 30, 10}, {22, 30, 26.565}, {12, 36, 20}};
  for (const auto& c : cases) {
    // G exactly on the slope, which no 7-column field can write.
    ProblemRecord r;
    r.values = {4, 1, c.H, 1000, c.H + 1000 * std::tan(c.BETA * kDeg), 0.12, c.PHI, c.BETA, 0.25};
    const CheckedProblem p = checkProblem(r, "slope.dat", 1);
    ASSERT_TRUE(p.result) << c.BETA;
    EXPECT_EQ(p.result->ANGPA, c.BETA);
    const double cb = std::cos(c.BETA * kDeg), cp = std::cos(c.PHI * kDeg);
    const double root = std::sqrt(cb * cb - cp * cp);
    const double rankine = 0.5 * 0.12 * c.H * c.H * cb * (cb - root) / (cb + root) * cb;
    EXPECT_NEAR(p.maxPAH, rankine, 1e-6 * rankine) << c.BETA;
    EXPECT_EQ(codesOf(p), "") << c.BETA;  // on long slopes the search agrees with theory
  }
}

}  // namespace
