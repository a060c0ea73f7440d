/*
 * Places labels on a drawing. setText sets one level text at an anchor. LabelPlacer builds
 * candidate boxes for a name around a point, a text along a segment or a block of lines around an
 * anchor. It then lets pickLabelPlace choose among them against lines_ and the boxes in placed_,
 * and passes the choice to keep. A label placed earlier is among the boxes a later one is scored
 * against, so the order of calls decides who gets the best place.
 */
#include "draw/label_placer.h"

#include <algorithm>
#include <cmath>

PlacedLabel setText(LabelRole role, const std::string& text, double size, bool bold, Point at,
                    TextAnchor anchor, const TextMeasure& measure) {
  const double width = measure(text, size, bold);
  // For example, a text 40 wide centred at x 100 starts at x 80; set right, it starts at x 60.
  if (anchor == TextAnchor::kCentre) at.x -= 0.5 * width;
  if (anchor == TextAnchor::kRight) at.x -= width;
  return {role, text, size, bold, {at, 0, width, kAscent * size, kDescent * size}};
}

namespace {

// The farthest ring, in points, for a block that may be left out.
constexpr double kNearRing = 66.0;

}  // namespace

std::vector<NameSpot> ringSpots() {
  std::vector<NameSpot> spots;
  // Three rings of eight spots, each 45 degrees apart, starting to the right of the point.
  for (double r : {11.0, 16.0, 22.0}) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4;
      // dy is negated because page y grows downward, so k = 2 gives a spot above the point.
      spots.push_back({r * std::cos(a), -r * std::sin(a), false, true});
    }
  }
  return spots;
}

std::vector<LabelBox> LabelPlacer::nameCandidates(Point p, const std::string& text,
                                                  const std::vector<NameSpot>& spots,
                                                  double size, bool bold) const {
  // The width is measured once and used for every spot.
  const double w = measure_(text, size, bold);
  std::vector<LabelBox> candidates;
  for (const NameSpot& s : spots) {
    if (s.centred) {
      // The middle of the text's box at the offset.
      const double up = 0.5 * (kAscent - kDescent) * size;
      candidates.push_back(box(text, size, bold, {p.x + s.dx - 0.5 * w, p.y + s.dy + up}));
    } else {
      candidates.push_back(
          box(text, size, bold, {p.x + s.dx - (s.rightAligned ? w : 0), p.y + s.dy}));
    }
  }
  return candidates;
}

void LabelPlacer::placeName(LabelRole role, Point p, const std::string& text,
                            const std::vector<NameSpot>& spots, double size, bool bold) {
  // A non-finite point places nothing.
  if (!isFinite(p)) return;
  const std::vector<LabelBox> candidates = nameCandidates(p, text, spots, size, bold);
  const std::size_t i = pickLabelPlace(candidates, lines_, placed_, namesWithin_);
  // The best candidate is kept even when it crosses or overlaps something.
  keep({role, text, size, bold, candidates[i]});
}

bool LabelPlacer::placeNearIfFree(LabelRole role, Point p, const std::vector<std::string>& texts,
                                  const std::vector<NameSpot>& spots, double size, bool bold) {
  // No spots would leave no candidate to index, so that case returns false first.
  if (!isFinite(p) || spots.empty()) return false;
  // The texts are tried in order, and the first one whose best place is wholly free is kept. If
  // none is free, nothing is kept.
  for (const std::string& text : texts) {
    const std::vector<LabelBox> candidates = nameCandidates(p, text, spots, size, bold);
    const LabelBox& b = candidates[pickLabelPlace(candidates, lines_, placed_, namesWithin_)];
    if (isFree(b, namesWithin_)) {
      keep({role, text, size, bold, b});
      return true;
    }
  }
  return false;
}

// The tests of pickLabelPlace, but any single fault makes the box not free.
bool LabelPlacer::isFree(const LabelBox& b, const Rect& within) const {
  if (!boxInside(b, within)) return false;
  for (const Segment& s : lines_) {
    if (segmentMeetsBox(s, b)) return false;
  }
  for (const LabelBox& other : placed_) {
    if (boxesOverlap(b, other)) return false;
  }
  return true;
}

void LabelPlacer::placeAlong(LabelRole role, Point a, Point b,
                             const std::vector<std::string>& texts,
                             const std::vector<double>& fractions) {
  if (!isFinite(a) || !isFinite(b)) return;
  double angle = std::atan2(b.y - a.y, b.x - a.x);
  // Keep the text upright.
  if (angle > M_PI / 2) angle -= M_PI;
  if (angle < -M_PI / 2) angle += M_PI;
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<LabelBox> candidates;
  std::vector<const std::string*> candidateTexts;
  for (const std::string& text : texts) {
    const double w = measure_(text, kLabelTextSize, false);
    for (double f : fractions) {
      // 11 sets the baseline 11 points below the segment in the text's own frame, and -4 sets it 4
      // above.
      for (double below : {11.0, -4.0}) {
        const Point mid{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        // The baseline start moves off the segment along the normal (-s, c), then back along the
        // segment by half the width, so the text is centred on the point at fraction f.
        const Point base{mid.x - below * s - 0.5 * w * c, mid.y + below * c - 0.5 * w * s};
        candidates.push_back(box(text, kLabelTextSize, false, base, angle));
        // candidateTexts runs in step with candidates, so the chosen box's text is known. Texts
        // form the outer loop, so on equal faults an earlier text wins.
        candidateTexts.push_back(&text);
      }
    }
  }
  const std::size_t i = pickLabelPlace(candidates, lines_, placed_, within_);
  keep({role, *candidateTexts[i], kLabelTextSize, false, candidates[i]});
}

Rect LabelPlacer::placeBlock(const std::vector<LabelRole>& roles,
                             const std::vector<std::string>& lines, Point anchor,
                             bool titleBold, bool onlyIfFree) {
  const int count = static_cast<int>(lines.size());
  // An empty block or a non-finite anchor keeps nothing and returns an empty rect.
  if (count == 0 || !isFinite(anchor)) return {0, 0, 0, 0};
  double widest = 0;
  for (int i = 0; i < count; ++i) {
    widest = std::fmax(widest, measure_(lines[i], kLabelTextSize, titleBold && i == 0));
  }
  // Baselines are step apart, and height is the distance from the first baseline to the last. For
  // example, three lines give height 2 * step.
  const double step = kLabelTextSize + 2, height = (count - 1) * step;
  // The first baseline's start for a block whose middle is at c.
  const auto at = [&](Point c) {
    // The block's full height is height plus one line's ascent and descent. The first baseline
    // sits one ascent below the block's top.
    return Point{c.x - 0.5 * widest,
                 c.y - 0.5 * (height + (kAscent + kDescent) * kLabelTextSize) +
                     kAscent * kLabelTextSize};
  };
  std::vector<Point> middles;
  for (double r : {0.0, 14.0, 24.0, 36.0, 50.0, 66.0, 84.0, 110.0, 140.0}) {
    // A label that may be left out is not set far from what it names.
    if (onlyIfFree && r > kNearRing) break;
    // Ring 0 gives one middle on the anchor itself, since its offsets are multiplied by 0. Every
    // other ring gives 16 directions.
    const int around = r == 0 ? 1 : 16;
    for (int k = 0; k < around; ++k) {
      const double a = k * 2 * M_PI / around;
      // Wider than high: a block of text is.
      middles.push_back({anchor.x + (r + 0.5 * widest) * std::cos(a) * (r == 0 ? 0 : 1),
                         anchor.y - (r + 0.5 * height) * std::sin(a) * (r == 0 ? 0 : 1)});
    }
  }
  const Rect& w = within_;
  // Middles set into the four corners of within_, a half-block plus 8 and 12 points in from the
  // edges, are a last resort for a block that must be placed.
  const double halfW = 0.5 * widest + 8, halfH = 0.5 * height + 12;
  if (!onlyIfFree) {
    for (Point c : {Point{w.x + halfW, w.y + halfH}, Point{w.x + w.w - halfW, w.y + halfH},
                    Point{w.x + w.w - halfW, w.y + w.h - halfH},
                    Point{w.x + halfW, w.y + w.h - halfH}}) {
      middles.push_back(c);
    }
  }
  std::vector<LabelBox> candidates;
  for (Point c : middles) {
    // One box covers the whole block: the first line's ascent above the first baseline, and height
    // plus the last line's descent below it.
    candidates.push_back({at(c), 0, widest, kAscent * kLabelTextSize,
                          height + kDescent * kLabelTextSize});
  }
  const LabelBox& chosen = candidates[pickLabelPlace(candidates, lines_, placed_, within_)];
  // A block that may be left out is dropped unless its best place is wholly free.
  if (onlyIfFree && !isFree(chosen, within_)) return {0, 0, 0, 0};
  // blocks_ rises once per block, so every line of this block shares one number.
  ++blocks_;
  for (int k = 0; k < count; ++k) {
    const bool bold = titleBold && k == 0;
    const Point p{chosen.at.x, chosen.at.y + k * step};
    // Lines past the given roles reuse the last role. For example, roles {a, b} with four lines
    // give a, b, b, b. roles must not be empty.
    keep({roles[std::min<std::size_t>(k, roles.size() - 1)], lines[k], kLabelTextSize, bold,
          box(lines[k], kLabelTextSize, bold, p), blocks_});
  }
  // The returned rect pads the block 2 points at each side, starting 1 point above a full text
  // size over the first baseline.
  return {chosen.at.x - 2, chosen.at.y - kLabelTextSize - 1, widest + 4, count * step + 2};
}
