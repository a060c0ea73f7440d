// The title of a drawing: the separator line before its problem, as text
// that every output format can carry.
#ifndef PAWEDGE_DRAW_DRAWING_TITLE_H_
#define PAWEDGE_DRAW_DRAWING_TITLE_H_

#include <string>
#include <string_view>

// The separator line's bytes as valid UTF-8 without control characters:
// its separatorTitle (blanks, tabs and carriage returns dropped at either
// end), a tab within it made a blank, and every other control character
// (C0, DEL, C1) and every byte that is not part of a valid UTF-8 sequence
// replaced by U+FFFD. A separator line may hold anything, and cairo, XML
// and PDF strings all stop at a raw control byte or at bad UTF-8.
std::string drawingTitle(std::string_view line);

#endif  // PAWEDGE_DRAW_DRAWING_TITLE_H_
