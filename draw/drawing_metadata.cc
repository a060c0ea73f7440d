#include "draw/drawing_metadata.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Signature, then IHDR: length, type, 13 bytes of data, CRC.
constexpr std::size_t kIhdrEnd = 8 + 4 + 4 + 13 + 4;

constexpr std::array<std::uint32_t, 256> crcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

void appendBigEndian32(std::string* s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s->push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::string xmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

unsigned long pngCrc(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = kCrcTable[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string withSvgTitle(std::string svg, std::string_view title) {
  if (title.empty()) return svg;
  // cairo's root element carries no attribute that holds a '>', so the
  // first '>' after "<svg" ends the start tag.
  const std::size_t start = svg.find("<svg");
  if (start == std::string::npos) return svg;
  const std::size_t end = svg.find('>', start);
  if (end == std::string::npos) return svg;
  svg.insert(end + 1, "\n<title>" + xmlEscaped(title) + "</title>");
  return svg;
}

std::string withPngTitle(std::string png, std::string_view title) {
  if (title.empty() || png.size() < kIhdrEnd || png.compare(0, 8, kPngSignature) != 0 ||
      png.compare(12, 4, "IHDR") != 0) {
    return png;
  }
  // Keyword, then: compression flag 0, method 0, empty language tag and
  // translated keyword, each of those strings ended by a zero byte.
  std::string body = "iTXt";
  body += "Title";
  body += std::string_view("\0\0\0\0\0", 5);
  body += title;
  std::string chunk;
  appendBigEndian32(&chunk, static_cast<std::uint32_t>(body.size() - 4));
  chunk += body;
  appendBigEndian32(&chunk, static_cast<std::uint32_t>(pngCrc(body)));
  png.insert(kIhdrEnd, chunk);
  return png;
}
