#include "draw/page_mapping.h"

#include <gtest/gtest.h>

namespace {

TEST(PageMappingTest, FitToScaleKeepsOneScaleAndCentresTheExtent) {
  static const struct {
    Extent e;
    Rect r;
  } cases[] = {
      {{0, 0, 40, 30}, {10, 20, 400, 200}},   // limited by height
      {{-5, -2, 95, 8}, {0, 0, 300, 300}},    // limited by width
      {{0, 0, 1, 1}, {50, 50, 100, 100}},     // exact fit
  };
  for (const auto& c : cases) {
    const Mapping m = fitToScale(c.e, c.r);
    EXPECT_EQ(m.sx, m.sy);
    const Point lo = m.toPage({c.e.x0, c.e.y0}), hi = m.toPage({c.e.x1, c.e.y1});
    // y grows down the page: the extent's bottom is the lower page point.
    EXPECT_GT(lo.y, hi.y);
    for (Point p : {lo, hi}) EXPECT_TRUE(c.r.contains(p)) << p.x << "," << p.y;
    // Centred: equal room left and right, above and below.
    EXPECT_NEAR(lo.x - c.r.x, c.r.x + c.r.w - hi.x, 1e-9);
    EXPECT_NEAR(hi.y - c.r.y, c.r.y + c.r.h - lo.y, 1e-9);
    // And one side touches the rectangle.
    EXPECT_TRUE(std::fabs(hi.x - lo.x - c.r.w) < 1e-9 || std::fabs(lo.y - hi.y - c.r.h) < 1e-9);
  }
}

TEST(PageMappingTest, TicksUseOneTwoOrFiveAndStayInRange) {
  static const struct {
    double lo, hi;
    int maxTicks;
    double step;
    double first, last;
  } cases[] = {
      {-1.9, 38.6, 10, 5, 0, 35},
      {9.4, 30.6, 6, 5, 10, 30},
      {0.0, 0.37, 6, 0.1, 0, 0.3},
      {-3, 3, 10, 1, -3, 3},        // bounds that are multiples stay
      {0, 1.0e6, 6, 2.0e5, 0, 1e6},
  };
  for (const auto& c : cases) {
    const double step = niceTickStep(c.hi - c.lo, c.maxTicks);
    EXPECT_DOUBLE_EQ(step, c.step) << c.lo << ".." << c.hi;
    const std::vector<double> ticks = ticksBetween(c.lo, c.hi, step);
    ASSERT_FALSE(ticks.empty());
    EXPECT_NEAR(ticks.front(), c.first, 1e-12);
    EXPECT_NEAR(ticks.back(), c.last, 1e-9);
    EXPECT_LT(static_cast<int>(ticks.size()), c.maxTicks + 2);
  }
}

TEST(PageMappingTest, DegenerateRangesGiveNoTicksAndNoHang) {
  EXPECT_TRUE(std::isnan(niceTickStep(0.0, 6)));
  EXPECT_TRUE(std::isnan(niceTickStep(INFINITY, 6)));
  EXPECT_TRUE(std::isnan(niceTickStep(NAN, 6)));
  EXPECT_TRUE(ticksBetween(0, 1, NAN).empty());
  EXPECT_TRUE(ticksBetween(-INFINITY, 1, 0.1).empty());
  // Far from zero a small step cannot move k * step: the count is bounded.
  EXPECT_LE(ticksBetween(1e17, 1e17 + 100, 1e-3).size(), static_cast<std::size_t>(kMaxTicks));
}

TEST(PageMappingTest, TickLabels) {
  static const struct {
    double value, step;
    const char* text;
  } cases[] = {
      {0.0, 5, "0"}, {35, 5, "35"}, {0.2, 0.1, "0.2"}, {0.05, 0.05, "0.05"},
      {-0.0, 1, "0"}, {2e306, 1e306, "2e+306"}, {1e-5, 1e-5, "1e-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(tickLabel(c.value, c.step), c.text);
}

TEST(PageMappingTest, ExtentIgnoresNonFiniteCoordinates) {
  Extent e;
  EXPECT_TRUE(e.empty());
  e.add({NAN, 3});
  e.add({2, INFINITY});
  e.add({-1, -4});
  EXPECT_FALSE(e.empty());
  EXPECT_EQ(e.x0, -1);
  EXPECT_EQ(e.x1, 2);
  EXPECT_EQ(e.y0, -4);
  EXPECT_EQ(e.y1, 3);
}

}  // namespace
