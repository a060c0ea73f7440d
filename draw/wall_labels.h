// The labels of a pawedge-solve wall's section and where they go, each
// clear of the drawn lines, arrows and the labels placed before it, inside
// the section's axes box. Pure: text widths come from the caller.
#ifndef PAWEDGE_DRAW_WALL_LABELS_H_
#define PAWEDGE_DRAW_WALL_LABELS_H_

#include <string>
#include <vector>

#include "draw/label_placement.h"
#include "draw/placed_label.h"
#include "draw/wall_sheet.h"

// The drawn lines a label must keep clear of, on the page: the back, the
// ground, the water table, the crack, the plane, every arrow, the
// pressure diagram and its base.
std::vector<Segment> wallSectionLines(const WallSheet& sheet);

// The dashed mark of YBAR across the pressure diagram, on the page.
Segment ybarLine(const WallSheet& sheet);

// The frame of the section's axes on the page.
Rect wallAxesBox(const WallSheet& sheet);

// A load's intensity as its label and the title block give it: "3.000",
// or "2.000 to 5.000" where it varies; and its unit, per length for a
// distributed load, a force per length of wall for a point load.
std::string loadIntensityText(LoadKindId kind, const LoadValues& l);
const char* loadUnit(LoadKindId kind, const UnitNames& u);

// Load `index` (1-based) of a kind in words: "strip 2 q = 3.000 kPa",
// "line 1 Q = 40.000 kN/m".
std::string loadLabelText(LoadKindId kind, int index, const LoadValues& l, const UnitNames& u);

// Where the critical plane sits, in words: "interior", "through ground
// point 2", "below line load 1", "at an end of strip 3".
std::string planeSiteText(const PlaneAt& at);

SectionLabels layoutWallLabels(const WallSheet& sheet, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_WALL_LABELS_H_
