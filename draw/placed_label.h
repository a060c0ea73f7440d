// A label as placed on a sheet: what it says, how it is set, what it
// stands for (its colour) and the room it takes on the page.
#ifndef PAWEDGE_DRAW_PLACED_LABEL_H_
#define PAWEDGE_DRAW_PLACED_LABEL_H_

#include <functional>
#include <string>
#include <vector>

#include "draw/label_placement.h"
#include "draw/page_mapping.h"

// The advance width of a text at a size in points, bold or not.
using TextMeasure = std::function<double(const std::string& text, double size, bool bold)>;

enum class LabelRole {
  kPoint, kB, kD, kPlane, kMaxPlane, kPhi, kSlope, kSurcharge, kThrust, kThrustTitle,
  kYbar,      // a height of the thrust marked on the wall
  kWater,     // the water table and the water's force
  kLoad,      // a load's value
  kInertia,   // kh W
  kPressure,  // the pressure diagram's figures
  kBreak,     // the note where the ground is broken off
  kText,      // the title block's and the plot's own words
  kMuted,     // units, axes' figures and names
  kWarning,   // a warning, and a note of what is off the scale
  kWABD,      // the trial plot's two series, named in its legend
  kWACGB,
};

struct PlacedLabel {
  LabelRole role;
  std::string text;
  double size = 0;
  bool bold = false;
  LabelBox box;  // box.at: the left end of the baseline
  int block = 0;  // the lines of one block of text share a number above 0
};

struct SectionLabels {
  std::vector<PlacedLabel> labels;  // in the order they were placed
  // The pale ground under the thrust's lines; zero size without them.
  Rect thrustGround{0, 0, 0, 0};
};

#endif  // PAWEDGE_DRAW_PLACED_LABEL_H_
