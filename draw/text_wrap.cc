#include "draw/text_wrap.h"

#include <cstddef>

namespace {

// The length of the UTF-8 character that starts at text[i].
std::size_t characterLength(const std::string& text, std::size_t i) {
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, double size, bool bold, double width,
                                  const TextMeasure& measure) {
  const auto fits = [&](const std::string& t) { return measure(t, size, bold) <= width; };
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    // The next word, with the blanks before it.
    std::size_t start = i;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t wordStart = i;
    while (i < text.size() && text[i] != ' ') ++i;
    const std::string word = text.substr(wordStart, i - wordStart);
    const std::string joined = line + text.substr(start, i - start);
    if (fits(joined)) {
      line = joined;
      continue;
    }
    if (!line.empty()) {
      lines.push_back(line);
      line.clear();
    }
    if (fits(word)) {
      line = word;
      continue;
    }
    // A word wider than the room: as many whole characters as fit on each
    // line, at least one.
    for (std::size_t c = 0; c < word.size();) {
      const std::size_t n = characterLength(word, c);
      const std::string longer = line + word.substr(c, n);
      if (!line.empty() && !fits(longer)) {
        lines.push_back(line);
        line.clear();
        continue;
      }
      line = longer;
      c += n;
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}
