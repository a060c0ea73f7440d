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

// The frame of the section's axes on the page.
Rect wallAxesBox(const WallSheet& sheet);

// Where the critical plane sits, in words: "interior", "through ground
// point 2", "below line load 1", "at an end of strip 3".
std::string planeSiteText(const PlaneAt& at);

SectionLabels layoutWallLabels(const WallSheet& sheet, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_WALL_LABELS_H_
