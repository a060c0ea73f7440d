// Choosing where a label goes: each label has a few candidate places, and
// the first one that crosses no drawn line, overlaps no label placed
// before it and stays inside the drawing wins. Pure page geometry.
#ifndef PAWEDGE_DRAW_LABEL_PLACEMENT_H_
#define PAWEDGE_DRAW_LABEL_PLACEMENT_H_

#include <cstddef>
#include <vector>

#include "draw/page_mapping.h"

struct Segment {
  Point a, b;
};

// The room a text takes on the page: its baseline starts at `at` and runs
// `angle` radians clockwise from the page's x axis (page y grows downward);
// it reaches `ascent` above the baseline and `descent` below it.
struct LabelBox {
  Point at;
  double angle = 0;
  double width = 0, ascent = 0, descent = 0;

  Point corner(int i) const;  // 0..3, around the box
};

// True when the segment passes through the box or ends inside it.
bool segmentMeetsBox(const Segment& s, const LabelBox& box);
bool boxesOverlap(const LabelBox& a, const LabelBox& b);
bool boxInside(const LabelBox& box, const Rect& r);

// The index of the candidate that crosses the fewest segments and overlaps
// the fewest placed boxes, with leaving `within` the worst fault; among
// equals the earliest. Precondition: candidates is not empty.
std::size_t pickLabelPlace(const std::vector<LabelBox>& candidates,
                           const std::vector<Segment>& lines,
                           const std::vector<LabelBox>& placed, const Rect& within);

#endif  // PAWEDGE_DRAW_LABEL_PLACEMENT_H_
