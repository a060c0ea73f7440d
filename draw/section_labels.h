// The labels of the section and where they go: which labels there are, in
// what order they are placed and where each may stand. Each is placed clear
// of the drawn lines, the surcharge arrows and the labels placed before it,
// inside the section's axes box (label_placer.h); what they say is
// section_label_texts.h's. Pure: text widths come from the caller.
#ifndef PAWEDGE_DRAW_SECTION_LABELS_H_
#define PAWEDGE_DRAW_SECTION_LABELS_H_

#include <functional>
#include <string>
#include <vector>

#include "draw/label_placement.h"
#include "draw/page_mapping.h"
#include "draw/sheet.h"

// The advance width of a text at a size in points, bold or not.
using TextMeasure = std::function<double(const std::string& text, double size, bool bold)>;

enum class LabelRole {
  kPoint, kB, kD, kPlane, kMaxPlane, kPhi, kSlope, kSurcharge, kThrust, kThrustTitle
};

struct PlacedLabel {
  LabelRole role;
  std::string text;
  double size = 0;
  bool bold = false;
  LabelBox box;  // box.at: the left end of the baseline
};

struct SectionLabels {
  std::vector<PlacedLabel> labels;  // in the order they were placed
  // The pale ground under the thrust's four lines; zero size without them.
  Rect thrustGround{0, 0, 0, 0};
};

// The drawn lines a label must keep clear of, on the page: wall, ground,
// slope at BETA, phi-line, trial plane, maximum-thrust plane, B-D, thrust
// and surcharge arrows.
std::vector<Segment> sectionLines(const Sheet& sheet);

SectionLabels layoutSectionLabels(const Sheet& sheet, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_SECTION_LABELS_H_
