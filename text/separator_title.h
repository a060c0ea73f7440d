// A problem's title: the separator line before its problem line, as both
// companion tools take it.
#ifndef PAWEDGE_TEXT_SEPARATOR_TITLE_H_
#define PAWEDGE_TEXT_SEPARATOR_TITLE_H_

#include <string_view>

// The separator line without the blanks, tabs and carriage returns at
// either end; everything between as it stands, bytes not yet made fit to
// show. Views into separatorLine, which must outlive it.
std::string_view separatorTitle(std::string_view separatorLine);

#endif  // PAWEDGE_TEXT_SEPARATOR_TITLE_H_
