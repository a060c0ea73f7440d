#include "text/utf8_repair.h"

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the sequence a lead byte announces, or 0 for a byte that
// never leads one.
std::size_t announcedLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isNoncharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

}  // namespace

// The ranges of the second byte are those of the Unicode standard's table
// of well-formed sequences; they rule out overlong forms, surrogates and
// code points past U+10FFFF.
std::size_t utf8SequenceLength(std::string_view s) {
  if (s.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = announcedLength(lead);
  if (length <= 1) return length;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

char32_t codePointOf(std::string_view s, std::size_t length) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[i]));
  };
  if (length == 1) return byte(0);
  char32_t value = byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3F);
  return value;
}

std::string repairUtf8(std::string_view bytes, Noncharacters noncharacters) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t n = utf8SequenceLength(bytes.substr(i));
    if (n == 0) {
      out += kReplacementCharacter;
      ++i;
      continue;
    }
    const std::string_view sequence = bytes.substr(i, n);
    if (noncharacters == Noncharacters::kReplace && n >= 3 &&
        isNoncharacter(codePointOf(sequence, n))) {
      out += kReplacementCharacter;
    } else {
      out += sequence;
    }
    i += n;
  }
  return out;
}

std::size_t lengthBeforeCutSequence(std::string_view bytes) {
  // A sequence is at most 4 bytes long: its lead lies within the last 3.
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto b = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (isContinuation(b)) continue;
    return announcedLength(b) > back ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}
