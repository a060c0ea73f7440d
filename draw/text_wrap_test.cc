/*
 * Checks wrapText with a width of one unit per character, so each case's width reads as a
 * character count: breaks at blanks, doubled blanks, over-wide words split by character, UTF-8
 * sequences kept whole and an empty text.
 */
#include "draw/text_wrap.h"

#include <gtest/gtest.h>

namespace {

// Every character (a UTF-8 sequence counts once) one unit per point of size.
double unitWidth(const std::string& t, double size, bool) {
  double n = 0;
  // Continuation bytes (10xxxxxx) are not counted, so each gamma counts once.
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n * size;
}

TEST(TextWrapTest, BreaksAtBlanksAndInsideOnlyAWordTooWide) {
  static const struct {
    const char* text;
    double width;  // in characters
    std::vector<std::string> lines;
  } cases[] = {
      {"fits whole", 10, {"fits whole"}},
      {"", 5, {""}},
      {"gamma_sat, gamma_w 19.500, 9.810", 18, {"gamma_sat, gamma_w", "19.500, 9.810"}},
      {"a  b", 3, {"a", "b"}},
      {"abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},
      {"\u03b3\u03b3\u03b3\u03b3 x", 2, {"\u03b3\u03b3", "\u03b3\u03b3", "x"}},
      {"wide", 0.5, {"w", "i", "d", "e"}},
  };
  const TextMeasure measure = unitWidth;
  for (const auto& c : cases) {
    EXPECT_EQ(wrapText(c.text, 1, false, c.width, measure), c.lines) << c.text;
  }
}

}  // namespace
