#include "draw/label_collisions.h"

#include <cstdio>

namespace {

std::string pointText(Point p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.y);
  return buf;
}

}  // namespace

std::vector<std::string> labelCollisions(const std::vector<PlacedLabel>& labels,
                                         const std::vector<Segment>& lines, const Rect& within) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PlacedLabel& a = labels[i];
    if (!boxInside(a.box, within)) faults.push_back("'" + a.text + "' leaves the section");
    for (const Segment& s : lines) {
      if (segmentMeetsBox(s, a.box)) {
        faults.push_back("'" + a.text + "' crosses the line " + pointText(s.a) + "-" +
                         pointText(s.b));
      }
    }
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const PlacedLabel& b = labels[j];
      if (a.block > 0 && a.block == b.block) continue;
      if (boxesOverlap(a.box, b.box)) {
        faults.push_back("'" + a.text + "' overlaps '" + b.text + "'");
      }
    }
  }
  return faults;
}
