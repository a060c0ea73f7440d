#include "input/problem_line.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

// What a line gives in one layout: the nine values, or the number of the
// field that could not be converted.
struct Outcome {
  int failedField = 0;
  std::array<double, kProblemFieldCount> values{};
};

template <class... V>
constexpr Outcome ok(V... values) {
  return {0, {static_cast<double>(values)...}};
}
constexpr Outcome failsAt(int field) { return {field, {}}; }

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// Equal as stored: NaN matches NaN, and zero keeps its sign.
bool sameDouble(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

std::array<double, kProblemFieldCount> valuesOf(const ProblemInput& p) {
  std::array<double, kProblemFieldCount> values{};
  for (int i = 0; i < kProblemFieldCount; ++i) values[i] = p.*kProblemFields[i].member;
  return values;
}

// The text is placed at the first column of the given field (both layouts
// start each field in the same column); the columns before it are blank.
static const struct {
  int field;
  std::string_view text;
  Outcome screen;
  Outcome file;
} cases[] = {
    // Blanks and implied decimals: coordinates in feet at the console, in
    // thousandths in a file.
    {1, "  12345", ok(12345), ok(12.345)},
    {1, "12345  ", ok(12345), ok(12.345)},
    {1, "   12.5", ok(12.5), ok(12.5)},
    {1, "-1.5E2 ", ok(-150), ok(-150)},
    {1, "  15E2 ", ok(1500), ok(1.5)},
    {1, "   -   ", ok(0), ok(0)},
    {1, "1.2.3  ", failsAt(1), failsAt(1)},
    {6, "  120", ok(0, 0, 0, 0, 0, 0.12), ok(0, 0, 0, 0, 0, 0.12)},
    {7, "     30", ok(0, 0, 0, 0, 0, 0, 0.003), ok(0, 0, 0, 0, 0, 0, 0.003)},
    {7, "  30.  ", ok(0, 0, 0, 0, 0, 0, 30), ok(0, 0, 0, 0, 0, 0, 30)},
    {9, "   250", ok(0, 0, 0, 0, 0, 0, 0, 0, 0.25),
     ok(0, 0, 0, 0, 0, 0, 0, 0, 0.25)},
    // Blanks inside a number are not zeros.
    {1, "1 2. 5 ", ok(12.5), ok(12.5)},
    {1, "- 1 2  ", ok(-12), ok(-0.012)},
    // Exponents: a sign after the mantissa starts one; letters E, D, Q.
    {1, "+1.5+2 ", ok(150), ok(150)},
    {1, "1.5E   ", ok(1.5), ok(1.5)},
    {1, "1.5e+  ", ok(1.5), ok(1.5)},
    {1, "2.5D1  ", ok(25), ok(25)},
    {1, "2.5q-1 ", ok(0.25), ok(0.25)},
    {1, "25Q-1  ", ok(2.5), ok(0.0025)},
    {1, "1E 2   ", ok(100), ok(0.1)},
    {1, "E5     ", ok(0), ok(0)},
    {1, ".      ", ok(0), ok(0)},
    {1, "1E+-2  ", failsAt(1), failsAt(1)},
    {1, "1E2+3  ", failsAt(1), failsAt(1)},
    {1, "1E2.   ", failsAt(1), failsAt(1)},
    {1, "1E2E3  ", failsAt(1), failsAt(1)},
    // Range: too large is unconvertible, too small is zero or subnormal.
    {1, "1E999  ", failsAt(1), failsAt(1)},
    {1, "1.8E308", failsAt(1), failsAt(1)},
    {1, "1.7E308", ok(1.7e308), ok(1.7e308)},
    {1, "1E-999 ", ok(0), ok(0)},
    {1, "-1E-999", ok(-0.0), ok(-0.0)},
    {1, "4.E-324", ok(kSmallestSubnormal), ok(kSmallestSubnormal)},
    {1, "2.E-324", ok(0), ok(0)},
    {1, "     -0", ok(-0.0), ok(-0.0)},
    // Rounded once from the exact decimal: scaling by powers of ten in
    // doubles gives a neighbour of these.
    {1, "1E23   ", ok(1e23), ok(1e20)},
    {1, "29E-23 ", ok(29e-23), ok(29e-26)},
    // Tabs, carriage returns and other bytes: skipped only before the sign.
    {1, "\t-5    ", ok(-5), ok(-0.005)},
    {1, " \t\r+ 5 ", ok(5), ok(0.005)},
    {1, "-\t5    ", failsAt(1), failsAt(1)},
    {1, "5\t     ", failsAt(1), failsAt(1)},
    {1, "  12\r  ", failsAt(1), failsAt(1)},
    {1, "  1\0" "2  "sv, failsAt(1), failsAt(1)},
    {1, "1x     ", failsAt(1), failsAt(1)},
    // INF and NAN, in any case, directly after the sign and blanks.
    {1, "inf    ", ok(kInf), ok(kInf)},
    {1, "- Inf  ", ok(-kInf), ok(-kInf)},
    {1, "  NaN  ", ok(kNaN), ok(kNaN)},
    {1, "-nAn   ", ok(kNaN), ok(kNaN)},
    {1, "INF 1  ", failsAt(1), failsAt(1)},
    {1, "1INF   ", failsAt(1), failsAt(1)},
    {1, "INFINITY", failsAt(1), failsAt(1)},
    // Whole lines. A comma ends a field early.
    {1, "10,20,30,1,2,.12,30.,10.,.25",
     ok(10, 20, 30, 1, 2, 0.12, 30, 10, 0.25),
     ok(0.01, 0.02, 0.03, 0.001, 0.002, 0.12, 30, 10, 0.25)},
    {1, "1234567,2", ok(1234567, 0, 2), ok(1234.567, 0, 0.002)},
    {1, ",,,,,,,,9", ok(0, 0, 0, 0, 0, 0, 0, 0, 0.009),
     ok(0, 0, 0, 0, 0, 0, 0, 0, 0.009)},
    {1, "", ok(), ok()},
    {1, "      1      2", ok(1, 2), ok(0.001, 0.002)},
    {1, "     12\r", ok(12), ok(0.012)},
    {1, "      1      2      3      4      5  120   30.5     10   250"
        "1.2.3,\t\0x"sv,
     ok(1, 2, 3, 4, 5, 0.12, 30.5, 0.001, 0.25),
     ok(0.001, 0.002, 0.003, 0.004, 0.005, 0.12, 30.5, 0.001, 0.25)},
    {1, "      1      2    x", failsAt(3), failsAt(3)},
    {1, "1,2,3,4,5,6,7,8,9x", failsAt(9), failsAt(9)},
};

void expectOutcome(std::string_view line, LineLayout layout,
                   const Outcome& expected) {
  ProblemInput problem{};
  int failedField = 0;
  const bool converted =
      parseProblemLine(line, layout, &problem, &failedField);
  if (expected.failedField != 0) {
    EXPECT_FALSE(converted);
    EXPECT_EQ(failedField, expected.failedField);
    return;
  }
  ASSERT_TRUE(converted) << "field " << failedField;
  const std::array<double, kProblemFieldCount> values = valuesOf(problem);
  for (int i = 0; i < kProblemFieldCount; ++i) {
    EXPECT_PRED2(sameDouble, values[i], expected.values[i])
        << "field " << i + 1;
  }
}

TEST(ProblemLineTest, ConvertsInBothLayouts) {
  for (const auto& c : cases) {
    int column = 0;
    for (int i = 1; i < c.field; ++i) column += kProblemFields[i - 1].screen.width;
    const std::string line = std::string(column, ' ') + std::string(c.text);
    SCOPED_TRACE("line \"" + line + "\"");
    {
      SCOPED_TRACE("ScreenLayout");
      expectOutcome(line, ScreenLayout, c.screen);
    }
    {
      SCOPED_TRACE("FileLayout");
      expectOutcome(line, FileLayout, c.file);
    }
  }
}

}  // namespace
