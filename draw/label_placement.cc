/*
 * Geometry for label boxes: rectangles turned about a text's baseline start and padded by kPad on
 * every side. segmentMeetsBox carries a segment into the box's frame and clips it there.
 * boxesOverlap and boxInside are built from that test and from corner, and pickLabelPlace scores
 * candidates with all three.
 */
#include "draw/label_placement.h"

#include <cmath>

namespace {

// Room kept around a text, points.
constexpr double kPad = 1.5;

// p in the box's own frame: x along the baseline, y down from it.
Point toBox(const LabelBox& box, Point p) {
  // Rotating by minus the box's angle lines the baseline up with x.
  const double c = std::cos(box.angle), s = std::sin(box.angle);
  const double dx = p.x - box.at.x, dy = p.y - box.at.y;
  return {c * dx + s * dy, -s * dx + c * dy};
}

}  // namespace

Point LabelBox::corner(int i) const {
  // Corners go 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left. For example, an unturned
  // box at (10, 20), width 30, ascent 8, descent 2 has corner 0 at (8.5, 10.5) and corner 2 at
  // (41.5, 23.5).
  const double x = (i == 1 || i == 2) ? width + kPad : -kPad;
  const double y = i >= 2 ? descent + kPad : -ascent - kPad;
  const double c = std::cos(angle), s = std::sin(angle);
  return {at.x + c * x - s * y, at.y + s * x + c * y};
}

bool segmentMeetsBox(const Segment& seg, const LabelBox& box) {
  // A segment with a non-finite end never meets a box.
  if (!isFinite(seg.a) || !isFinite(seg.b)) return false;
  // Liang-Barsky: clip the segment, in the box's frame, to the box.
  const Point a = toBox(box, seg.a), b = toBox(box, seg.b);
  const double dx = b.x - a.x, dy = b.y - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  // Each q is the start's distance inside one padded edge: left, right, top and bottom.
  const double q[4] = {a.x + kPad, box.width + kPad - a.x, a.y + box.ascent + kPad,
                       box.descent + kPad - a.y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge and outside it misses the box.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::fmax(t0, t);
    } else {
      t1 = std::fmin(t1, t);
    }
    // If the segment would enter after it leaves, no part lies in the box.
    if (t0 > t1) return false;
  }
  return true;
}

bool boxesOverlap(const LabelBox& a, const LabelBox& b) {
  for (int i = 0; i < 4; ++i) {
    // Edge tests also catch a box lying wholly inside the other, since its edges end inside the
    // other box.
    if (segmentMeetsBox({a.corner(i), a.corner((i + 1) % 4)}, b)) return true;
    if (segmentMeetsBox({b.corner(i), b.corner((i + 1) % 4)}, a)) return true;
  }
  return false;
}

bool boxInside(const LabelBox& box, const Rect& r) {
  for (int i = 0; i < 4; ++i) {
    if (!r.contains(box.corner(i))) return false;
  }
  return true;
}

std::size_t pickLabelPlace(const std::vector<LabelBox>& candidates,
                           const std::vector<Segment>& lines,
                           const std::vector<LabelBox>& placed, const Rect& within) {
  std::size_t best = 0;
  int bestFaults = -1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const LabelBox& box = candidates[i];
    // A weight of 1000 makes leaving the room worse than any count below 1000 of crossings and
    // overlaps.
    int faults = boxInside(box, within) ? 0 : 1000;
    for (const Segment& s : lines) faults += segmentMeetsBox(s, box) ? 1 : 0;
    for (const LabelBox& other : placed) faults += boxesOverlap(box, other) ? 1 : 0;
    // Strict less-than keeps the earliest of equal candidates. A candidate with no fault ends the
    // search.
    if (bestFaults < 0 || faults < bestFaults) {
      best = i;
      bestFaults = faults;
      if (faults == 0) break;
    }
  }
  return best;
}
