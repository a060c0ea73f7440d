/*
 * Checks problemLineHazards against a table of problem lines. Each result is turned into text such
 * as "implied:XA comma:YA" and compared with the expected text, where an empty string means no
 * hazard.
 */
#include "input/line_hazards.h"

#include <gtest/gtest.h>

#include <string>

#include "input/problem_fields.h"

namespace {

// The hazards as "implied:XA comma:YA ...", for readable comparisons.
std::string describe(const std::vector<LineHazard>& hazards) {
  std::string s;
  for (const LineHazard& h : hazards) {
    if (!s.empty()) s += ' ';
    // There are two hazard kinds, so any kind that is not kImpliedDecimals is shown as comma.
    s += h.kind == LineHazardKind::kImpliedDecimals ? "implied:" : "comma:";
    s += kProblemFields[h.field].name;
  }
  return s;
}

TEST(LineHazardsTest, FlagsDigitsWithoutAPointAndCommasAfterAFullField) {
  // In "both in one field", "   4000" fills XA's seven characters with no point, so XA is read
  // with implied decimals, and the comma right after it leaves YA empty.
  static const struct {
    const char* name;
    const char* line;
    const char* hazards;
  } cases[] = {
      {"points everywhere", "    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250", ""},
      {"commas, points", "4.,20.,22.,10.,27.,.12,30.,26.565,.25", ""},
      {"zeros read the same either way", "    0.0   20.0      0      0   20.0 .120   30.0   0000  0 0 ",
       ""},
      {"typed as at the console", "      4     20     22     10     27  120 300000 265650   250",
       "implied:XA implied:YA implied:YC implied:XG implied:YG implied:GAMMA implied:PHI "
       "implied:BETA implied:WSC"},
      {"one coordinate", "    4.0     20   22.0   10.0   27.0 .120   30.0 26.565 0.250", "implied:YA"},
      {"an exponent does not hide it", "  15E2    20.   22.0   10.0   27.0 .120   30.0 26.565 0.250",
       "implied:XA"},
      {"a sign and blanks", "  - 1 2   20.   22.0   10.0   27.0 .120   30.0 26.565 0.250",
       "implied:XA"},
      {"words", "    INF    NAN   22.0   10.0   27.0 .120   30.0 26.565 0.250", ""},
      {"comma after a full XA", "   4.00,20.,22.,10.,27.,.12,30.,26.565,.25",
       "comma:YA"},
      // Here the comma after XG's seven characters empties YG, and the rest
      // moves: GAMMA reads 27., PHI .12, BETA 30., WSC 26.565.
      {"comma after a full XG", "4.,20.,22.,  10.00,27.,.12,30.,26.565,.25", "comma:YG"},
      {"an empty field meant as such", "4.,,22.,10.,27.,.12,30.,26.565,.25", ""},
      {"a leading comma", ",20.,22.,10.,27.,.12,30.,26.565,.25", ""},
      {"comma after a full WSC: no field left", "    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250,",
       ""},
      {"short line", "    4.0   20.0", ""},
      {"both in one field", "   4000,20.,22.,10.,27.,.12,30.,26.565,.25", "implied:XA comma:YA"},
  };
  for (const auto& c : cases) {
    // The case name is printed on failure, so it is clear which line failed.
    EXPECT_EQ(describe(problemLineHazards(c.line)), c.hazards) << c.name;
  }
}

}  // namespace
