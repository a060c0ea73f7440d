/*
 * Checks drawingTitle over a table of separator lines. It covers trimming at either end, a tab
 * turned into a blank, control bytes replaced by U+FFFD, bytes outside a valid UTF-8 sequence
 * replaced one by one, and noncharacters replaced.
 */
#include "draw/drawing_title.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DrawingTitleTest, SeparatorLineBecomesCleanUtf8) {
  static const struct {
    const char* name;
    // A std::string rather than a char pointer, so the "NUL and ESC" case, built with an explicit
    // length of 9, keeps its embedded zero byte.
    std::string line;
    std::string title;
  } cases[] = {
      {"as written", "WALL 1  SLOPE 2:1 FROM C", "WALL 1  SLOPE 2:1 FROM C"},
      {"trailing blanks, tabs and CRs", "WALL 1 \t\r \r", "WALL 1"},
      {"leading blanks, tabs and CRs", " \t\r WALL 1", "WALL 1"},
      {"only blanks", " \r\t ", ""},
      {"inner tab", "A\tB", "A B"},
      {"NUL and ESC", std::string("A\0B\x1b[31mC", 9), "A\uFFFDB\uFFFD[31mC"},
      {"DEL and a C1 control", "A\x7f" "B\xc2\x85" "C", "A\uFFFDB\uFFFDC"},
      {"valid UTF-8 of 2, 3 and 4 bytes", "\u03c6-line \u2260 \U0001F9F1", "\u03c6-line \u2260 \U0001F9F1"},
      // Each byte that is not part of a valid sequence is replaced on its own.
      {"Latin-1 byte", "CAF\xc9 2", "CAF\uFFFD 2"},
      {"lone continuation bytes", "A\x80\xbf" "B", "A\uFFFD\uFFFDB"},
      {"cut sequence at the end", "A\xe2\x82", "A\uFFFD\uFFFD"},
      {"cut sequence before ASCII", "\xe2\x82" "A", "\uFFFD\uFFFDA"},
      {"overlong slash", "\xc0\xaf", "\uFFFD\uFFFD"},
      {"overlong 3-byte", "\xe0\x80\xaf", "\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"bytes F5 and FF", "\xf5\xff", "\uFFFD\uFFFD"},
      // cairo refuses a noncharacter as it refuses bad UTF-8.
      {"U+FFFE and U+FFFF", "A\xef\xbf\xbe" "B\xef\xbf\xbf", "A\uFFFDB\uFFFD"},
      {"U+FDD0, U+1FFFF and U+10FFFF", "\ufdd0\xf0\x9f\xbf\xbf\xf4\x8f\xbf\xbf",
       "\uFFFD\uFFFD\uFFFD"},
  };
  // The case name labels a mismatch, since the lines themselves may hold unprintable bytes.
  for (const auto& c : cases) {
    EXPECT_EQ(drawingTitle(c.line), c.title) << c.name;
  }
}

}  // namespace
