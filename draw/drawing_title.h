// The text of a drawing that comes from the user: the title (the separator
// line before its problem, or a wall's title) and the input file's name, as
// text that cairo and every output format can carry.
#ifndef PAWEDGE_DRAW_DRAWING_TITLE_H_
#define PAWEDGE_DRAW_DRAWING_TITLE_H_

#include <string>
#include <string_view>

// The bytes as valid UTF-8 without control characters or noncharacters: a
// tab made a blank, and every other control character (C0, DEL, C1), every
// noncharacter (U+FFFE, U+FDD0, U+10FFFF and the like) and every byte that
// is not part of a valid UTF-8 sequence replaced by U+FFFD. A name or a
// title may hold anything, and cairo refuses a string with bad UTF-8 or a
// noncharacter in it, while XML and PDF strings stop at a raw control byte.
std::string drawableText(std::string_view bytes);

// The separator line's drawableText, from its separatorTitle (blanks, tabs
// and carriage returns dropped at either end).
std::string drawingTitle(std::string_view line);

#endif  // PAWEDGE_DRAW_DRAWING_TITLE_H_
