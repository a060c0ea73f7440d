#include "draw/label_placer.h"

#include <cmath>

std::vector<NameSpot> ringSpots() {
  std::vector<NameSpot> spots;
  for (double r : {11.0, 16.0, 22.0}) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4;
      spots.push_back({r * std::cos(a), -r * std::sin(a), false, true});
    }
  }
  return spots;
}

void LabelPlacer::placeName(LabelRole role, Point p, const std::string& text,
                            const std::vector<NameSpot>& spots) {
  if (!isFinite(p)) return;
  const double w = measure_(text, kNameTextSize, true);
  std::vector<LabelBox> candidates;
  for (const NameSpot& s : spots) {
    if (s.centred) {
      // The middle of the text's box at the offset.
      const double up = 0.5 * (kAscent - kDescent) * kNameTextSize;
      candidates.push_back(
          box(text, kNameTextSize, true, {p.x + s.dx - 0.5 * w, p.y + s.dy + up}));
    } else {
      candidates.push_back(
          box(text, kNameTextSize, true, {p.x + s.dx - (s.rightAligned ? w : 0), p.y + s.dy}));
    }
  }
  const std::size_t i = pickLabelPlace(candidates, lines_, placed_, namesWithin_);
  keep({role, text, kNameTextSize, true, candidates[i]});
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
      for (double below : {11.0, -4.0}) {
        const Point mid{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
        const Point base{mid.x - below * s - 0.5 * w * c, mid.y + below * c - 0.5 * w * s};
        candidates.push_back(box(text, kLabelTextSize, false, base, angle));
        candidateTexts.push_back(&text);
      }
    }
  }
  const std::size_t i = pickLabelPlace(candidates, lines_, placed_, within_);
  keep({role, *candidateTexts[i], kLabelTextSize, false, candidates[i]});
}
