// A check of a sheet's labels as placed: no label crosses a drawn line or
// arrow, overlaps another label, or leaves the room it must stay in. The
// lines of one block of text stand as close as their leading allows and
// are not held against each other.
#ifndef PAWEDGE_DRAW_LABEL_COLLISIONS_H_
#define PAWEDGE_DRAW_LABEL_COLLISIONS_H_

#include <string>
#include <vector>

#include "draw/label_placement.h"
#include "draw/placed_label.h"

// One line per fault, naming the labels' texts; empty when there is none.
std::vector<std::string> labelCollisions(const std::vector<PlacedLabel>& labels,
                                         const std::vector<Segment>& lines, const Rect& within);

// Text set in lines and columns, as a title block's: no text overlaps
// another's (their extents, without the room kept around a label, may
// touch), crosses a line or leaves `within`. Texts are level.
std::vector<std::string> setTextCollisions(const std::vector<PlacedLabel>& labels,
                                           const std::vector<Segment>& lines,
                                           const Rect& within);

#endif  // PAWEDGE_DRAW_LABEL_COLLISIONS_H_
