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

TEST(ProblemCheckTest, EachWarningHasAFixtureAndACleanProblemHasNone) {
  static const struct {
    const char* name;
    const char* line;
    const char* codes;
  } cases[] = {
      {"clean: the long slope", "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250", ""},
      // 250 is 0.25 either way here; the flag is about the habit.
      {"WSC without a point", "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565   250",
       "implied-decimals:WSC"},
      {"comma after a full BETA", "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565,.250",
       "comma-shift:WSC"},
      {"PHI above 90", "    4.0   20.0   22.0   10.0   22.0 .120   95.0    0.0 0.250",
       "phi-range;non-finite"},
      {"PHI below 0", "    4.0   20.0   22.0   10.0 20.237 .120   -5.0  -10.0 0.250",
       "phi-range;no-convergence"},
      {"PHI 0", "    4.0   20.0   22.0   10.0   27.0 .120    0.0 26.565 0.250",
       "phi-range;beta-ge-phi;no-convergence"},
      {"PHI NaN", "    4.0   20.0   22.0   10.0   27.0 .120    NAN 26.565 0.250",
       "phi-range;beta-ge-phi;no-convergence"},
      {"BETA equal to PHI", "    4.0   40.0   22.0   60.0 56.641 .120   30.0   30.0 0.250",
       "beta-ge-phi"},
      {"YG 1 ft above the slope", "    4.0   40.0   22.0   60.0   53.0 .120   30.0 26.565 0.250",
       "g-off-slope"},
      {"G far behind the wall", "    4.0   20.0   22.0-1.E300   22.0 .120   30.0    0.0 1.000",
       "no-convergence"},
      {"YA infinite: ANGPA NaN", "    4.0    INF   22.0   10.0   27.0 .120   30.0 26.565 0.250",
       "non-finite"},
      {"ANGPA -45, below -PHI", "    4.0   20.0   22.0   10.0   12.0 .120   30.0  -45.0 0.000",
       "non-finite"},
      {"level ground, surcharge", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.0 0.500",
       "below-max-wedge"},
      // The threshold's edge: PAH 1.9996 % and 2.0085 % below the maximum.
      {"1.9996 % below", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.00.1983", ""},
      {"2.0085 % below", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.00.1984",
       "below-max-wedge"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codesOf(checkProblem(recordOf(c.line), "walls.dat", 1)), c.codes) << c.name;
  }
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

TEST(ProblemCheckTest, UnderASurchargePawedgeFallsBelowTheClassicalThrust) {
  // A wall 15 ft high under level ground; YG = YA, so the angle of PA is 0.
  // The maximum-thrust wedge is Rankine's (GAMMA H^2/2 + WSC H) Ka, Ka = 1/3.
  static const struct {
    const char* wsc;
    double rankine;
    const char* pah;
    const char* deviation;
    const char* plane;
  } cases[] = {
      {"0.", 4.5, "4.50", "-0.00", "60.00"},    {".1", 5.0, "4.97", "-0.57", "62.60"},
      {".25", 5.75, "5.58", "-2.96", "65.95"},  {".5", 7.0, "6.37", "-8.98", "70.30"},
      {"1.", 9.5, "7.39", "-22.17", "75.86"},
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
