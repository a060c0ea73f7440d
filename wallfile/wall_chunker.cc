#include "wallfile/wall_chunker.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && blank(s[i])) ++i;
  return i;
}

// The number of c from i on.
std::size_t runOf(std::string_view s, std::size_t i, char c) {
  std::size_t n = 0;
  while (i + n < s.size() && s[i + n] == c) ++n;
  return n;
}

// "[[wall]]", "[[ 'wall' ]]" or "[[\"wall\"]]", then blanks and perhaps a
// comment.
bool isWallHeader(std::string_view line, std::size_t i) {
  if (line.substr(i, 2) != "[[") return false;
  i = skipBlanks(line, i + 2);
  for (const std::string_view name : {"wall", "\"wall\"", "'wall'"}) {
    if (line.substr(i, name.size()) != name) continue;
    std::size_t j = skipBlanks(line, i + name.size());
    if (line.substr(j, 2) != "]]") return false;
    j = skipBlanks(line, j + 2);
    return j == line.size() || line[j] == '#';
  }
  return false;
}

}  // namespace

bool WallChunker::beginsWall(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (inside_ == Inside::kNothing && arrayDepth_ == 0) {
    const std::size_t i = skipBlanks(line, 0);
    if (i < line.size() && line[i] == '[') {
      // A table header: no value follows it on its line.
      return isWallHeader(line, i);
    }
  }
  scan(line, 0);
  return false;
}

void WallChunker::scan(std::string_view line, std::size_t i) {
  while (i < line.size()) {
    switch (inside_) {
      case Inside::kBasicLines: {
        // Up to the first run of three or more quotes not escaped; a run
        // of four or five ends with one or two quotes of the string.
        for (; i < line.size(); ++i) {
          if (line[i] == '\\') {
            ++i;
          } else if (line[i] == '"' && runOf(line, i, '"') >= 3) {
            i += runOf(line, i, '"');
            inside_ = Inside::kNothing;
            break;
          }
        }
        continue;
      }
      case Inside::kLiteralLines: {
        for (; i < line.size(); ++i) {
          if (line[i] == '\'' && runOf(line, i, '\'') >= 3) {
            i += runOf(line, i, '\'');
            inside_ = Inside::kNothing;
            break;
          }
        }
        continue;
      }
      case Inside::kNothing:
        break;
    }
    const char c = line[i];
    if (c == '#') return;
    if (c == '"' || c == '\'') {
      if (runOf(line, i, c) >= 3) {
        inside_ = c == '"' ? Inside::kBasicLines : Inside::kLiteralLines;
        i += 3;
        continue;
      }
      // A string on this line: to its closing quote (escapes in basic ones).
      for (++i; i < line.size() && line[i] != c; ++i) {
        if (c == '"' && line[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (c == '[') ++arrayDepth_;
    if (c == ']' && arrayDepth_ > 0) --arrayDepth_;
    ++i;
  }
}
