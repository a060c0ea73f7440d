// Text broken into lines that fit a width, so that no text on a sheet is
// cut: at blanks where it can be, inside a word only where one word alone
// is wider than the room. Pure: text widths come from the caller.
#ifndef PAWEDGE_DRAW_TEXT_WRAP_H_
#define PAWEDGE_DRAW_TEXT_WRAP_H_

#include <string>
#include <vector>

#include "draw/placed_label.h"

// The lines of `text` at `size` (bold or not), each at most `width` wide
// but for a single character wider than the room; at least one line (an
// empty text is one empty line). Blanks where a line breaks are dropped.
std::vector<std::string> wrapText(const std::string& text, double size, bool bold, double width,
                                  const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_TEXT_WRAP_H_
