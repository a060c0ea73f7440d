/*
 * Checks the title block's text: formatValue on fixed-decimal, NaN, infinite and billion-plus
 * values, and inputRows for one problem, checked row by row against kProblemFields. resultRows is
 * checked for a problem that converges and for the same problem with PHI set to zero, where it
 * must be empty.
 */
#include "draw/title_block.h"

#include <gtest/gtest.h>

#include <iterator>

#include "input/problem_fields.h"

namespace {

TEST(TitleBlockTest, FormatsValuesThatFitTheirColumn) {
  static const struct {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {26.565, 4, "26.5650"}, {-22, 3, "-22.000"}, {0.12, 3, "0.120"},
      {NAN, 3, "NaN"},        {INFINITY, 4, "Infinity"}, {-INFINITY, 4, "-Infinity"},
      {1e300, 3, "1e+300"},   {-4.47213595e9, 3, "-4.47214e+09"}, {999999999.5, 1, "999999999.5"},
  };
  // 999999999.5 stays under the 1e9 cut-off and keeps its one decimal, while -4.47213595e9 crosses
  // it and is given to six significant digits.
  for (const auto& c : cases) EXPECT_EQ(formatValue(c.v, c.decimals), c.text) << c.v;
}

TEST(TitleBlockTest, NineInputsInLineOrderAndResultsOnlyWhenConverged) {
  const ProblemInput in{4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25};
  const std::vector<TitleRow> rows = inputRows(in);
  static const char* const kValues[] = {"4.000",  "40.000", "22.000",  "60.000", "52.000",
                                        "0.120",  "30.0000", "26.5650", "0.250"};
  ASSERT_EQ(rows.size(), std::size(kProblemFields));
  for (int i = 0; i < kProblemFieldCount; ++i) {
    EXPECT_EQ(rows[i].label, kProblemFields[i].name);
    EXPECT_EQ(rows[i].value, kValues[i]) << kProblemFields[i].name;
    EXPECT_EQ(rows[i].unit, kProblemFields[i].unit) << kProblemFields[i].name;
  }

  const std::vector<TitleRow> results = resultRows(analyseProblem(in));
  ASSERT_FALSE(results.empty());
  EXPECT_EQ(results[0].label, "THETA");
  EXPECT_EQ(results[0].value, "11.5500");
  EXPECT_EQ(results.back().value, "2: B on the slope");

  ProblemInput flat = in;
  flat.PHI = 0;  // never converges
  EXPECT_TRUE(resultRows(analyseProblem(flat)).empty());
}

}  // namespace
