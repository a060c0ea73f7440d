/*
 * Tells a problem file from a wall file by reading its lines in order. A line that begins a wall
 * settles walls. Any line that is not blank, a comment or a bare "key =" line settles problems.
 * Key lines count toward walls only when the whole file has been read and no other line decided
 * it. inputKindOfName is the fallback by name for starts that leave the kind open.
 */
#include "draw/input_kind.h"

#include <algorithm>
#include <cctype>

#include "wallfile/byte_order_mark.h"
#include "wallfile/wall_chunker.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

enum class PreambleLine { kBlankOrComment, kKeyValue, kOther };

// Blank, a comment, or a bare key followed by '='.
PreambleLine preambleLine(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  // A CR is blank here, so the empty lines of a CRLF file count as blank.
  if (i == line.size() || line[i] == '#') return PreambleLine::kBlankOrComment;
  const std::size_t key = i;
  while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) ||
                             line[i] == '_' || line[i] == '-')) {
    ++i;
  }
  // Nothing key-like at the start, as with '[' or '.', makes the line other.
  if (i == key) return PreambleLine::kOther;
  while (i < line.size() && blank(line[i])) ++i;
  // For example "WALL 1" reads the key WALL, skips the blank and meets '1', not '=', so it is
  // other; "A=1" is a key-value line.
  return i < line.size() && line[i] == '=' ? PreambleLine::kKeyValue : PreambleLine::kOther;
}

}  // namespace

std::optional<InputKind> inputKindOf(std::string_view start, bool whole) {
  start = withoutByteOrderMark(start);
  WallChunker chunker;
  bool keys = false;
  while (!start.empty()) {
    std::size_t feed = start.find('\n');
    if (feed == std::string_view::npos) {
      // A last line cut short by the block's end tells nothing; the last
      // line of the whole file, without its line feed, does.
      if (!whole) return std::nullopt;
      feed = start.size();
    }
    const std::string_view line = start.substr(0, feed);
    // When the last line has no line feed, feed equals the size, and min keeps the removal within
    // the view.
    start.remove_prefix(std::min(feed + 1, start.size()));
    // The header test comes first, since preambleLine would call "[[wall]]" other and so answer
    // problems.
    if (chunker.beginsWall(line)) return InputKind::kWalls;
    switch (preambleLine(line)) {
      case PreambleLine::kOther:
        return InputKind::kProblems;
      case PreambleLine::kKeyValue:
        keys = true;
        break;
      case PreambleLine::kBlankOrComment:
        break;
    }
  }
  if (whole && keys) return InputKind::kWalls;
  return std::nullopt;
}

InputKind inputKindOfName(std::string_view name) {
  // The length test sends a bare ".toml" to problems.
  return name.size() > 5 && name.ends_with(".toml") ? InputKind::kWalls : InputKind::kProblems;
}
