// The wide text form of the companion tools' output, for a terminal: a
// table of every column, columns two blanks apart, text to the left and numbers to the right of
// their columns, names and titles with control bytes escaped, numbers to 4
// decimals as pawedge prints them. Widths are the columns a terminal gives
// the text (wide East Asian characters and emoji take two, combining marks
// none), so the table stays aligned whatever script a title is in. Lines are appended one at a time, each
// laid out in widths its writer chose before the first: a tool that holds
// every row measures them all, a tool that streams fixes them in advance
// (a wider value then pushes the rest of its line along).
#ifndef PAWEDGE_TABULAR_TEXT_TABLE_H_
#define PAWEDGE_TABULAR_TEXT_TABLE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tabular/field.h"

struct TextCell {
  std::string text;
  bool rightAligned;
};

// Bytes from a file or a command line, safe on a terminal: repaired to
// UTF-8, control bytes as "\033", C1 controls and bidirectional formatting
// characters as "\u{202e}".
std::string shownText(std::string_view bytes);

// Titles are cut to this many columns in both companions' tables: a
// separator line or a title key may hold thousands of characters, and the
// table pads every row to its widest title.
inline constexpr std::size_t kTitleTextWidth = 60;

// How the field reads in the table.
TextCell textCellOf(const Field& f);

// The width of a cell's text on a terminal (columns, displayWidth).
std::size_t textWidth(const TextCell& cell);

// One line: each cell padded to its width, two blanks between cells, no
// trailing blanks, a line feed.
void appendTextLine(std::string* out, const std::vector<TextCell>& cells,
                    const std::vector<std::size_t>& widths);

#endif  // PAWEDGE_TABULAR_TEXT_TABLE_H_
