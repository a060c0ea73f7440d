/*
 * Checks labels as placed against drawn lines, a room and each other, giving one fault message per
 * crossing, overlap or escape. labelCollisions uses the padded, possibly turned LabelBox tests of
 * label_placement. setTextCollisions uses each text's bare level extent, with no padding. Each
 * pair of labels is tested once, the later index against the earlier.
 */
#include "draw/label_collisions.h"

#include <cstdio>

namespace {

std::string pointText(Point p) {
  char buf[64];
  // Points are printed to one decimal place in fault messages.
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
  return buf;
}

// The text's own extent: its advance, from its ascent to its descent.
Rect extentOf(const LabelBox& b) {
  // For example, at (10, 20) with width 30, ascent 8 and descent 2, the extent is {10, 12, 30,
  // 10}.
  return {b.at.x, b.at.y - b.ascent, b.width, b.ascent + b.descent};
}

bool rectsOverlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so extents that only touch along an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool rectMeetsSegment(const Rect& r, const Segment& s) {
  // An unturned box whose baseline is the rect's bottom and whose ascent is its height covers the
  // rect. segmentMeetsBox still adds its own padding around it.
  return segmentMeetsBox(s, {{r.x, r.y + r.h}, 0, r.w, r.h, 0});
}

}  // namespace

std::vector<std::string> labelCollisions(const std::vector<PlacedLabel>& labels,
                                         const std::vector<Segment>& lines, const Rect& within) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PlacedLabel& a = labels[i];
    // boxInside tests the padded corners, so a label must stand kPad clear of the room's edge.
    if (!boxInside(a.box, within)) faults.push_back("'" + a.text + "' leaves the section");
    for (const Segment& s : lines) {
      if (segmentMeetsBox(s, a.box)) {
        faults.push_back("'" + a.text + "' crosses the line " + pointText(s.a) + "-" +
                         pointText(s.b));
      }
    }
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const PlacedLabel& b = labels[j];
      // A block of 0 means no block. Lines kept together by placeBlock share a positive block and
      // are not tested against each other.
      if (a.block > 0 && a.block == b.block) continue;
      if (boxesOverlap(a.box, b.box)) {
        faults.push_back("'" + a.text + "' overlaps '" + b.text + "'");
      }
    }
  }
  return faults;
}

std::vector<std::string> setTextCollisions(const std::vector<PlacedLabel>& labels,
                                           const std::vector<Segment>& lines,
                                           const Rect& within) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Rect a = extentOf(labels[i].box);
    const std::string& text = labels[i].text;
    // Level texts need only two opposite corners tested, top-left and bottom-right.
    if (!(within.contains({a.x, a.y}) && within.contains({a.x + a.w, a.y + a.h}))) {
      faults.push_back("'" + text + "' leaves its room");
    }
    for (const Segment& s : lines) {
      if (rectMeetsSegment(a, s)) {
        faults.push_back("'" + text + "' crosses the line " + pointText(s.a) + "-" +
                         pointText(s.b));
      }
    }
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (rectsOverlap(a, extentOf(labels[j].box))) {
        faults.push_back("'" + text + "' overlaps '" + labels[j].text + "'");
      }
    }
  }
  return faults;
}
