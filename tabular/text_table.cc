/*
 * Turns Fields into table cells for a terminal and lays out one line from them. textCellOf chooses
 * each cell's text and side: integers, numbers and absent values go right, while text, booleans
 * and code lists go left. appendTextLine pads each cell to its column's width, counted in terminal
 * columns rather than bytes.
 */
#include "tabular/text_table.h"

#include "tabular/number_text.h"
#include "text/grapheme_clusters.h"
#include "text/terminal_text.h"
#include "text/utf8_repair.h"

std::string shownText(std::string_view bytes) { return escapeForTerminal(repairUtf8(bytes)); }

TextCell textCellOf(const Field& f) {
  switch (f.kind) {
    case Field::Kind::kText:
      return {f.textWidth == 0 ? shownText(f.text)
                               : escapeForTerminal(repairUtf8(f.text), f.textWidth),
              false};
    case Field::Kind::kInteger:
      return {std::to_string(f.integer), true};
    case Field::Kind::kBoolean:
      return {f.boolean ? "true" : "false", false};
    case Field::Kind::kNumber:
      // Numbers are shown to 4 decimals, or in shortest form when that is unreadable, as
      // withDecimals decides.
      return {withDecimals(f.number, 4), true};
    case Field::Kind::kAbsent:
      return {"", true};
    case Field::Kind::kList: {
      std::string codes;
      for (const std::string& c : *f.list) codes += (codes.empty() ? "" : ";") + c;
      return {codes, false};
    }
  }
  return {"", false};
}

std::size_t textWidth(const TextCell& cell) { return displayWidth(cell.text); }

void appendTextLine(std::string* out, const std::vector<TextCell>& cells,
                    const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += "  ";
    const TextCell& cell = cells[i];
    const std::size_t width = textWidth(cell);
    // A cell wider than its column gets no padding and pushes the rest of the line to the right;
    // it is not cut.
    const std::size_t pad = widths[i] > width ? widths[i] - width : 0;
    if (cell.rightAligned) line.append(pad, ' ');
    line += cell.text;
    if (!cell.rightAligned) line.append(pad, ' ');
  }
  // Trailing blanks from padding or empty cells are trimmed, so no line ends in a blank.
  line.erase(line.find_last_not_of(' ') + 1);
  *out += line;
  *out += '\n';
}
