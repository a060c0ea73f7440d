#include "draw/input_kind.h"

#include <cctype>

#include "solve/byte_order_mark.h"
#include "solve/wall_chunker.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Blank, a comment, or a bare key followed by '='.
bool preambleLine(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  if (i == line.size() || line[i] == '#') return true;
  const std::size_t key = i;
  while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) ||
                             line[i] == '_' || line[i] == '-')) {
    ++i;
  }
  if (i == key) return false;
  while (i < line.size() && blank(line[i])) ++i;
  return i < line.size() && line[i] == '=';
}

}  // namespace

InputKind inputKindOf(std::string_view start) {
  start = withoutByteOrderMark(start);
  WallChunker chunker;
  while (!start.empty()) {
    const std::size_t feed = start.find('\n');
    // A last line cut short by the block's end tells nothing.
    if (feed == std::string_view::npos) break;
    const std::string_view line = start.substr(0, feed);
    start.remove_prefix(feed + 1);
    if (chunker.beginsWall(line)) return InputKind::kWalls;
    if (!preambleLine(line)) return InputKind::kProblems;
  }
  return InputKind::kProblems;
}
