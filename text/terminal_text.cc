#include "text/terminal_text.h"

#include <cstdint>

#include "text/escape_control_bytes.h"

namespace {

constexpr char kEllipsis[] = "\xE2\x80\xA6";  // U+2026

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point of the valid sequence at the start of s, which is
// `length` bytes long.
std::uint32_t codePoint(std::string_view s, std::size_t length) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]));
  };
  if (length == 1) return byte(0);
  std::uint32_t value = byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

bool isEscaped(std::uint32_t c) {
  return (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string hexEscape(std::uint32_t c) {
  static const char kDigits[] = "0123456789abcdef";
  std::string digits;
  do {
    digits.insert(digits.begin(), kDigits[c & 0xF]);
    c >>= 4;
  } while (c != 0);
  return "\\u{" + digits + "}";
}

// Appends the shown form of each character, and returns the text's width
// as shown; *cutAt is the length of the output while its width was at most
// `fits`.
std::size_t appendShown(std::string_view utf8, std::size_t fits, std::string* out,
                        std::size_t* cutAt) {
  std::size_t width = 0;
  *cutAt = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t length = 1;
    while (i + length < utf8.size() &&
           isContinuation(static_cast<unsigned char>(utf8[i + length]))) {
      ++length;
    }
    const std::string_view sequence = utf8.substr(i, length);
    const std::uint32_t c = codePoint(sequence, length);
    std::string shown;
    if (c < 0x80) {
      shown = escapeControlBytes(sequence);
    } else if (isEscaped(c)) {
      shown = hexEscape(c);
    } else {
      shown = sequence;
    }
    width += length == 1 || isEscaped(c) ? shown.size() : 1;
    *out += shown;
    if (width <= fits) *cutAt = out->size();
    i += length;
  }
  return width;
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
