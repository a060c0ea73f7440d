/*
 * Tests pickLabelPlace with one line across a 100-point frame and one placed box, each case naming
 * the index it expects.
 */
#include "draw/label_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LabelPlacementTest, FirstCandidateClearOfLinesLabelsAndFrame) {
  const Rect frame{0, 0, 100, 100};
  const std::vector<Segment> lines = {{{0, 50}, {100, 50}}};  // across the middle
  // Before padding, this box spans x 10 to 40 and y 12 to 22.
  const std::vector<LabelBox> placed = {{{10, 20}, 0, 30, 8, 2}};
  const auto at = [](double x, double y) { return LabelBox{{x, y}, 0, 30, 8, 2}; };
  static const struct {
    const char* name;
    std::vector<LabelBox> candidates;
    std::size_t pick;
  } cases[] = {
      {"first is free", {at(50, 80), at(50, 30)}, 0},
      {"first crosses the line", {at(50, 53), at(50, 80)}, 1},
      {"first overlaps the placed label", {at(20, 22), at(50, 80)}, 1},
      {"first leaves the frame", {at(90, 80), at(50, 80)}, 1},
      {"a turned box across the line", {LabelBox{{40, 60}, -0.8, 40, 8, 2}, at(50, 80)}, 1},
      {"leaving the frame is the worst fault", {at(90, 80), at(50, 53)}, 1},
      {"fewest faults, then the earliest", {at(90, 53), at(12, 24), at(50, 53)}, 1},
  };
  // For example, in the last case (90, 53) scores 1001 for leaving the frame and crossing the
  // line. (12, 24) overlaps the placed box and (50, 53) crosses the line, so each scores 1. The
  // tie goes to index 1.
  for (const auto& c : cases) {
    EXPECT_EQ(pickLabelPlace(c.candidates, lines, placed, frame), c.pick) << c.name;
  }
}

}  // namespace
