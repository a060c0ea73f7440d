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
#include "draw/placed_label.h"
#include "draw/page_mapping.h"
#include "draw/sheet.h"


// The drawn lines a label must keep clear of, on the page: wall, ground,
// slope at BETA, phi-line, trial plane, maximum-thrust plane, B-D, thrust
// and surcharge arrows.
std::vector<Segment> sectionLines(const Sheet& sheet);

SectionLabels layoutSectionLabels(const Sheet& sheet, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_SECTION_LABELS_H_
