#include "method/off_slope.h"

#include <gtest/gtest.h>

#include <cmath>

#include "method/wedge.h"

namespace {

TEST(OffSlopeTest, OffSlopeDistanceIsPerpendicular) {
  // YG 1 ft above the slope at BETA 26.565: 1 * cos(BETA) off the line.
  const ProblemInput in{4, 20, 22, 10, 28, 0.12, 30, 26.565, 0.25};
  EXPECT_NEAR(offSlopeDistance(in), std::cos(26.565 / DPR), 1e-3);
  // A vertical slope: only the horizontal offset counts.
  EXPECT_NEAR(offSlopeDistance({0, 0, 10, 0.5, 40, 0.12, 30, 90, 0}), 0.5, 1e-6);
}

}  // namespace
