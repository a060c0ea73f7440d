#include "review/problem_warnings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/problem_line.h"

namespace {

// The figures of a problem line of an input file; they refer to `line`.
ProblemFigures figuresOfLine(const std::string& line) {
  ProblemInput in;
  EXPECT_TRUE(parseProblemLine(line, FileLayout, &in)) << line;
  return figuresOf(in, line);
}

std::string codesOf(const std::vector<Warning>& warnings) {
  std::string codes;
  for (const Warning& w : warnings) codes += (codes.empty() ? "" : ";") + warningCode(w);
  return codes;
}

TEST(ProblemWarningsTest, EachWarningHasAFixtureAndACleanProblemHasNone) {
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
       "phi-range;no-convergence;non-finite"},
      // Every trial's weights are NaN.
      {"PHI 0", "    4.0   20.0   22.0   10.0   27.0 .120    0.0 26.565 0.250",
       "phi-range;beta-ge-phi;no-convergence;non-finite"},
      {"PHI NaN", "    4.0   20.0   22.0   10.0   27.0 .120    NAN 26.565 0.250",
       "phi-range;beta-ge-phi;no-convergence;non-finite"},
      {"BETA equal to PHI", "    4.0   40.0   22.0   60.0 56.641 .120   30.0   30.0 0.250",
       "beta-ge-phi"},
      {"YG 1 ft above the slope", "    4.0   40.0   22.0   60.0   53.0 .120   30.0 26.565 0.250",
       "g-off-slope"},
      {"G far behind the wall", "    4.0   20.0   22.0-1.E300   22.0 .120   30.0    0.0 1.000",
       "no-convergence"},
      {"YA infinite: ANGPA NaN", "    4.0    INF   22.0   10.0   27.0 .120   30.0 26.565 0.250",
       "non-finite"},
      // XA only picks the angle rule: every result is finite, the input not
      // (and at ANGPA = BETA the worked wall's moment is 9 % low).
      {"XA infinite", "    INF   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250",
       "non-finite;below-max-moment"},
      // The thrust turned below -PHI: no plane bounds the maximum.
      {"ANGPA -45, below -PHI", "    4.0   20.0   22.0   10.0   12.0 .120   30.0  -45.0 0.000",
       "non-finite;angle-beyond-phi;upward-thrust"},
      // B beyond G on level ground 0.5 ft below YA: ANGPA atan(-0.5 / 31),
      // -0.92 deg, and PAV -0.073 up the wall.
      {"YG below YA", "    4.0   15.5   15.0    0.0   15.0 .120   30.0    0.0 0.000",
       "upward-thrust"},
      // B on the slope, so ANGPA is BETA: -10 deg, down the slope.
      {"BETA below 0", "    4.0   20.0   22.0   10.0 20.237 .120   30.0  -10.0 0.000",
       "upward-thrust"},
      // ANGPA is BETA, -0, and PAV -0: a smooth wall, not an upward thrust.
      {"BETA -0", "    4.0   20.0   22.0   60.0   22.0 .120   30.0   -0.0 0.000", ""},
      // XA and YA blank over level ground: ANGPA 90, PAH and MOT next to
      // nothing, and no wall of the engine at that angle.
      {"XA and YA blank", "                 15.0    0.0   15.0 .120   30.0    0.0 0.250",
       "non-finite;angle-beyond-phi"},
      {"level ground, surcharge", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.0 0.500",
       "below-max-wedge;below-max-moment"},
      // PAH 0.6 % low, MOT about 5 %.
      {"level 15 ft, 0.1 ksf", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.0 0.100",
       "below-max-moment"},
      // YG = YA: ANGPA and PAV exactly 0, a smooth wall.
      {"level 15 ft, no surcharge", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.0 0.000",
       ""},
      // The threshold's edge: PAH 1.9996 % and 2.0085 % below the maximum.
      {"1.9996 % below", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.00.1983",
       "below-max-moment"},
      {"2.0085 % below", "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.00.1984",
       "below-max-wedge;below-max-moment"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codesOf(problemWarnings(figuresOfLine(c.line), kDefaultTolerancePct)), c.codes)
        << c.name;
  }
}

TEST(ProblemWarningsTest, TheToleranceIsAStrictEdgeForBothResults) {
  // The level 15 ft wall under 0.1 ksf: PAH 4.97 against 5.00, MOT about
  // 24.9 against 26.25.
  const std::string line = "    4.0   15.0   15.0    0.0   15.0 .120   30.0    0.0 0.100";
  const ProblemFigures f = figuresOfLine(line);
  ASSERT_TRUE(f.outcome.result);
  const double wedge = -deviationPct(f.outcome.result->PAH, f.max.PAH);
  const double moment = -deviationPct(f.outcome.result->MOT, f.max.MOT);
  EXPECT_NEAR(wedge, 0.57, 0.01);
  EXPECT_NEAR(moment, 5.3, 0.1);
  EXPECT_NEAR(f.max.MOT, 26.25, 1e-6);
  static const struct {
    double tolerance;
    const char* codes;
  } cases[] = {
      {std::nextafter(wedge, 0.0), "below-max-wedge;below-max-moment"},
      {wedge, "below-max-moment"},
      {std::nextafter(moment, 0.0), "below-max-moment"},
      {moment, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codesOf(problemWarnings(f, c.tolerance)), c.codes) << c.tolerance;
  }
}

TEST(ProblemWarningsTest, AnUpwardThrustNeedsPavBelowZeroToo) {
  // YG 0.5 ft below YA: ANGPA -0.92 deg. A PAV that is not a number says
  // nothing of its direction, and the non-finite warning names it; an
  // infinite one still points up.
  // The figures keep a view of the line: it outlives them.
  const std::string line = "    4.0   15.5   15.0    0.0   15.0 .120   30.0    0.0 0.000";
  const ProblemFigures upward = figuresOfLine(line);
  ASSERT_TRUE(upward.outcome.result);
  ASSERT_LT(upward.outcome.result->ANGPA, -0.9);
  static const struct {
    double PAV;
    const char* codes;
  } cases[] = {
      {NAN, "non-finite"},
      {-INFINITY, "non-finite;upward-thrust"},
  };
  for (const auto& c : cases) {
    ProblemFigures f = upward;
    f.outcome.result->PAV = c.PAV;
    EXPECT_EQ(codesOf(problemWarnings(f, kDefaultTolerancePct)), c.codes) << c.PAV;
  }
}

}  // namespace
