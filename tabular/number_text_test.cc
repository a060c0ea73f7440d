/*
 * Pins shortest() and appendShortest() to the same text for edge values, and pins withDecimals()
 * to its rounding and to its switch to the shortest form.
 */
#include "tabular/number_text.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A NaN with its sign flipped is also tested, and it is written as plain "NaN".
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Shortest, FewestDigitsThatReadBackExactly) {
  static const struct {
    double v;
    const char* text;
  } cases[] = {
      {26.565, "26.565"},
      {0.1, "0.1"},  // not 0.1000000000000000055511151231257827
      {1e-05, "1e-05"},
      {1.0 / 3.0, "0.3333333333333333"},
      {12.0, "12"},
      {0.0, "0"},
      {-0.0, "-0"},  // the sign of zero survives
      {-2.2250738585072014e-308, "-2.2250738585072014e-308"},  // the longest
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {kNaN, "NaN"},
      {-kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(shortest(c.v), c.text);
    // Appending after "x=" shows that appendShortest keeps what the string already holds; both
    // entry points must agree for every case.
    std::string appended = "x=";
    appendShortest(&appended, c.v);
    EXPECT_EQ(appended, std::string("x=") + c.text);
  }
}

TEST(WithDecimals, RoundedLikeTheReportAndShortestWhereThatIsUnreadable) {
  static const struct {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {12.46644, 4, "12.4664"},
      {12.46645001, 4, "12.4665"},
      {3.0, 4, "3.0000"},
      {-0.5, 2, "-0.50"},
      {999999999999999.0, 1, "999999999999999.0"},  // the last one written out
      {1e15, 4, "1e+15"},
      {-2.5e20, 4, "-2.5e+20"},
      {kNaN, 4, "NaN"},
      {kInf, 4, "Infinity"},
      {-kInf, 4, "-Infinity"},
  };
  for (const auto& c : cases) {
    // 12.46644 rounds down and 12.46645001 rounds up. 999999999999999.0 is the largest value here
    // still written with decimals, and 1e15 is the first one in shortest form.
    EXPECT_EQ(withDecimals(c.v, c.decimals), c.text) << c.text;
  }
}

}  // namespace
