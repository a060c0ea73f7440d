#include "draw/drawing_title.h"

#include <cstddef>

#include "text/separator_title.h"
#include "text/utf8_repair.h"

std::string drawableText(std::string_view bytes) {
  // Valid UTF-8 from here on: a control character is one byte (C0, DEL) or
  // the two bytes C2 80..C2 9F (C1).
  const std::string text = repairUtf8(bytes, Noncharacters::kReplace);
  std::string title;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\t') {
      title += ' ';
    } else if (byte < 0x20 || byte == 0x7F) {
      title += kReplacementCharacter;
    } else if (byte == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      title += kReplacementCharacter;
      ++i;
    } else {
      title += text[i];
    }
  }
  return title;
}

std::string drawingTitle(std::string_view line) { return drawableText(separatorTitle(line)); }
