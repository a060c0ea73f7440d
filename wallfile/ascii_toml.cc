#include "wallfile/ascii_toml.h"

#include <cstdio>
#include <string>

namespace {

// Decodes the UTF-8 sequence at s[i] (a byte >= 0x80) into *c and its
// length into *n; false when it is not UTF-8 (overlong forms, surrogates
// and values past U+10FFFF included).
bool decodeUtf8(std::string_view s, std::size_t i, char32_t* c, std::size_t* n) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  std::size_t len;
  char32_t v, min;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2, v = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, v = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, v = b & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (i + len > s.size()) return false;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) return false;
    v = (v << 6) | (t & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
  *c = v;
  *n = len;
  return true;
}

std::string escapeOf(char32_t c) {
  char buf[16];
  if (c <= 0xFFFF) {
    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
  } else {
    std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
  }
  return buf;
}

// A character that may stand in a bare key.
bool bareKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

std::size_t runOf(std::string_view s, std::size_t i, char c) {
  std::size_t n = 0;
  while (i + n < s.size() && s[i + n] == c) ++n;
  return n;
}

}  // namespace

bool AsciiToml::rewrite(std::string_view text, std::string* out, int* line, int* column,
                        std::string* what) {
  enum class In { kNothing, kComment, kBasic, kBasicLines, kLiteral, kLiteralLines };
  In in = In::kNothing;
  out->clear();
  widenings_.assign(1, {});
  int column0 = 0;      // characters of the rewritten line so far
  int sourceColumn = 0; // characters of the document's line so far
  // The nesting guard, outside strings and comments. Every run of bare-key
  // characters, quoted strings, dots and blanks on a line counts as a
  // dotted name: a value in a valid document holds one dot at most (1.5,
  // 07:32:00.5), so only keys and table names reach the limit.
  int depth = 0;          // brackets open
  int nameStart = 0;      // the column of the name's first character; 0: none
  int nameDots = 0;
  const auto put = [&](std::string_view s, int characters) {
    // characters: how many characters of the document s stands for.
    if (static_cast<int>(s.size()) != characters) {
      widenings_.back().push_back({column0 + 1, static_cast<int>(s.size()) - characters});
    }
    out->append(s);
    column0 += static_cast<int>(s.size());
    sourceColumn += characters;
  };
  const auto failAt = [&](int where, const std::string& why) {
    *line = static_cast<int>(widenings_.size());
    *column = where;
    *what = why;
    return false;
  };
  const auto fail = [&](const std::string& why) { return failAt(sourceColumn + 1, why); };
  for (std::size_t i = 0; i < text.size();) {
    const char ch = text[i];
    if (ch == '\n') {
      // A comment ends; a one-line string left open is the library's error.
      if (in == In::kComment || in == In::kBasic || in == In::kLiteral) in = In::kNothing;
      nameStart = nameDots = 0;
      out->push_back('\n');
      widenings_.emplace_back();
      column0 = sourceColumn = 0;
      ++i;
      continue;
    }
    if (static_cast<unsigned char>(ch) >= 0x80) {
      char32_t c;
      std::size_t n;
      if (!decodeUtf8(text, i, &c, &n)) return fail("not UTF-8");
      switch (in) {
        case In::kNothing:
          return fail("a character beyond ASCII outside a string or comment");
        case In::kComment:
          put(" ", 1);
          break;
        default:
          put(escapeOf(c), 1);
          break;
      }
      i += n;
      continue;
    }
    switch (in) {
      case In::kNothing:
        if (ch == '[' || ch == '{') {
          if (++depth > kMostNesting) {
            return fail("arrays and inline tables nested more than " +
                        std::to_string(kMostNesting) + " deep");
          }
        } else if ((ch == ']' || ch == '}') && depth > 0) {
          --depth;
        }
        if (bareKeyCharacter(ch) || ch == '.' || ch == '"' || ch == '\'') {
          if (nameStart == 0) nameStart = sourceColumn + 1;
          if (ch == '.' && ++nameDots >= kMostKeyParts) {
            return failAt(nameStart, "a dotted key or table name of more than " +
                                         std::to_string(kMostKeyParts) + " parts");
          }
        } else if (ch != ' ' && ch != '\t') {
          nameStart = nameDots = 0;
        }
        if (ch == '#') {
          in = In::kComment;
        } else if (ch == '"') {
          if (runOf(text, i, '"') >= 3) {
            put("\"\"\"", 3);
            i += 3;
            in = In::kBasicLines;
            continue;
          }
          in = In::kBasic;
        } else if (ch == '\'') {
          if (runOf(text, i, '\'') >= 3) {
            put("\"\"\"", 3);
            i += 3;
            in = In::kLiteralLines;
            continue;
          }
          put("\"", 1);
          ++i;
          in = In::kLiteral;
          continue;
        }
        break;
      case In::kComment:
        break;
      case In::kBasic:
      case In::kBasicLines:
        if (ch == '\\') {
          if (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            return fail("an escape of a character beyond ASCII");
          }
          // The escape and the character it escapes; a line-ending
          // backslash alone.
          const std::size_t n = i + 1 < text.size() && text[i + 1] != '\n' ? 2 : 1;
          put(text.substr(i, n), static_cast<int>(n));
          i += n;
          continue;
        }
        if (ch == '"') {
          if (in == In::kBasic) {
            in = In::kNothing;
          } else if (runOf(text, i, '"') >= 3) {
            const std::size_t run = runOf(text, i, '"');
            put(text.substr(i, run), static_cast<int>(run));
            i += run;
            in = In::kNothing;
            continue;
          }
        }
        break;
      case In::kLiteral:
      case In::kLiteralLines:
        if (ch == '\'') {
          const std::size_t run = runOf(text, i, '\'');
          if (in == In::kLiteral) {
            put("\"", 1);
            ++i;
            in = In::kNothing;
            continue;
          }
          if (run >= 3) {
            // One or two quotes before the closing three belong to the string.
            put(text.substr(i, run - 3), static_cast<int>(run - 3));
            put("\"\"\"", 3);
            i += run;
            in = In::kNothing;
            continue;
          }
        } else if (ch == '\\' || ch == '"') {
          put(ch == '\\' ? "\\\\" : "\\\"", 1);
          ++i;
          continue;
        }
        break;
    }
    out->push_back(ch);
    ++column0;
    ++sourceColumn;
    ++i;
  }
  return true;
}

int AsciiToml::originalColumn(int line, int column) const {
  if (line < 1 || line > static_cast<int>(widenings_.size())) return column;
  int original = column;
  for (const Widening& w : widenings_[line - 1]) {
    if (w.column < column) original -= w.extra;
  }
  return original;
}
