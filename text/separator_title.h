// A problem's title: the separator line before its problem line, as both
// companion tools take it.
#ifndef PAWEDGE_TEXT_SEPARATOR_TITLE_H_
#define PAWEDGE_TEXT_SEPARATOR_TITLE_H_

#include <string>
#include <string_view>

// The separator line without the blanks, tabs and carriage returns at
// either end; everything between as it stands, bytes not yet made fit to
// show. Views into separatorLine, which must outlive it.
std::string_view separatorTitle(std::string_view separatorLine);

// The title of a separator line of which only the first bytes were kept
// (the line was longer): the separatorTitle of their wholeGraphemesOfCut,
// so that it ends neither in a character cut in two nor in a letter parted
// from its accents.
std::string separatorTitleOfCut(std::string_view firstBytes);

#endif  // PAWEDGE_TEXT_SEPARATOR_TITLE_H_
