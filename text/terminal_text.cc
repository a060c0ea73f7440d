#include "text/terminal_text.h"

#include <algorithm>

#include "text/grapheme_clusters.h"
#include "text/utf8_repair.h"

namespace {

constexpr char kEllipsis[] = "\xE2\x80\xA6";  // U+2026

bool isControlByte(char32_t c) { return c < 0x20 || c == 0x7F; }

bool isHexEscaped(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isEscaped(char32_t c) { return isControlByte(c) || isHexEscaped(c); }

std::string octalEscape(unsigned char byte) {
  return {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
          static_cast<char>('0' + (byte & 7))};
}

std::string hexEscape(char32_t c) {
  static const char kDigits[] = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[c & 0xF]);
    c >>= 4;
  } while (c != 0);
  return "\\u{" + digits + "}";
}

// The escape of a character that isEscaped.
std::string escapeOf(char32_t c) {
  return isControlByte(c) ? octalEscape(static_cast<unsigned char>(c)) : hexEscape(c);
}

// What starts valid UTF-8 text, as shown: an escaped character, or a
// grapheme cluster as it stands.
struct ShownPiece {
  std::string text;
  std::size_t columns;
  std::size_t bytes;  // taken from the text
};

ShownPiece nextPiece(std::string_view utf8) {
  std::size_t length = utf8SequenceLength(utf8);
  if (length == 0) length = 1;  // not valid after all: a byte on its own
  const char32_t first = codePointOf(utf8, length);
  if (isEscaped(first)) {
    std::string escape = escapeOf(first);
    const std::size_t columns = escape.size();
    return {std::move(escape), columns, length};
  }
  // Text segmentation breaks before every control and bidirectional
  // formatting character; the cluster ends there whatever the library says.
  std::size_t cluster = graphemeLength(utf8);
  for (std::size_t i = length; i < cluster;) {
    const std::size_t n = std::max<std::size_t>(utf8SequenceLength(utf8.substr(i)), 1);
    if (isEscaped(codePointOf(utf8.substr(i), n))) {
      cluster = i;
      break;
    }
    i += n;
  }
  const std::string_view text = utf8.substr(0, cluster);
  return {std::string(text), graphemeWidth(text), cluster};
}

// Appends the shown form of the text and returns its columns; *cutAt is
// the length of the output while its columns were at most `fits`.
std::size_t appendShown(std::string_view utf8, std::size_t fits, std::string* out,
                        std::size_t* cutAt) {
  std::size_t columns = 0;
  *cutAt = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const ShownPiece piece = nextPiece(utf8.substr(i));
    columns += piece.columns;
    *out += piece.text;
    if (columns <= fits) *cutAt = out->size();
    i += piece.bytes;
  }
  return columns;
}

}  // namespace

std::string escapeForTerminal(std::string_view utf8) {
  std::string out;
  std::size_t unused;
  appendShown(utf8, 0, &out, &unused);
  return out;
}

std::string escapeForTerminal(std::string_view utf8, std::size_t width) {
  std::string out;
  std::size_t cutAt;
  if (appendShown(utf8, width - 1, &out, &cutAt) <= width) return out;
  out.resize(cutAt);
  return out + kEllipsis;
}

std::string escapeMessage(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8SequenceLength(bytes.substr(i));
    if (length == 0) {
      out += octalEscape(static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    const char32_t c = codePointOf(bytes.substr(i), length);
    if (isEscaped(c)) {
      out += escapeOf(c);
    } else {
      out += bytes.substr(i, length);
    }
    i += length;
  }
  return out;
}
