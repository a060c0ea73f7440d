/*
 * Checks appendWrapped and appendItems against whole expected output, line feeds included. Each
 * case's name states the rule it holds: breaking at blanks, breaking inside a word only when that
 * word alone is wider than a line, terminal widths for wide characters, accents and emoji
 * sequences, and which blanks are kept or dropped at either end.
 */
#include "tabular/text_block.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(TextBlock, WrapsAtBlanksAndInsideAWordOnlyWhereItIsWiderThanALine) {
  static const struct {
    const char* name;
    std::string lead, text;
    std::size_t indent, width;
    std::string lines;
  } cases[] = {
      {"fits", "wall 1  ", "SHORT TITLE  a.toml:3", 4, 30, "wall 1  SHORT TITLE  a.toml:3\n"},
      {"exactly the width", "", "abcd efgh", 2, 9, "abcd efgh\n"},
      {"breaks at a blank, which goes", "wall 1  ", "RETAINING WALL ON THE EAST SIDE", 8, 20,
       "wall 1  RETAINING\n        WALL ON THE\n        EAST SIDE\n"},
      {"a run of blanks at a break goes whole", "", "abc    def", 2, 5, "abc\n  def\n"},
      {"a word wider than a line is broken, and only it", "> ", "ab cdefghijklm no", 2, 8,
       "> ab\n  cdefgh\n  ijklm\n  no\n"},
      {"wide characters count two columns",
       "", "\u64c1\u58c1\u64c1\u58c1\u64c1", 0, 6, "\u64c1\u58c1\u64c1\n\u58c1\u64c1\n"},
      {"a wide character never straddles the edge", "", "a\u64c1\u58c1", 0, 4,
       "a\u64c1\n\u58c1\n"},
      {"an accent stays with its letter and takes no column", "", "cafe\u0301e\u0301x", 0, 4,
       "cafe\u0301\ne\u0301x\n"},
      {"an emoji sequence stays whole",
       "", "ab\U0001F468\u200D\U0001F469\u200D\U0001F467cd", 0, 3,
       "ab\n\U0001F468\u200D\U0001F469\u200D\U0001F467c\nd\n"},
      {"leading blanks kept, trailing ones dropped", "", "  ab  ", 0, 10, "  ab\n"},
      {"no text: the lead alone, without its trailing blanks", "wall 1  ", "", 0, 10,
       "wall 1\n"},
  };
  // Worked case "breaks at a blank": the 8-column lead plus "RETAINING" reaches 17, but " WALL"
  // would reach 22, past 20. So WALL starts the next line after 8 blanks, and " EAST" breaks again
  // at 24.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from "before\n" shows that the wrapped lines are appended after what the string
    // already holds.
    std::string out = "before\n";
    appendWrapped(&out, c.lead, c.text, c.indent, c.width);
    EXPECT_EQ(out, "before\n" + c.lines);
  }
}

TEST(TextBlock, ItemsTwoBlanksApartBrokenBetweenThemOnly) {
  static const struct {
    const char* name;
    std::vector<std::string> items;
    std::size_t width;
    std::string lines;
  } cases[] = {
      {"one line", {"P 1.5 kN/m", "K 0.3"}, 40, "  P 1.5 kN/m  K 0.3\n"},
      {"an item is never parted at its own blanks",
       {"P 1.5 kN/m", "PAH 1.4 kN/m", "PAV 0.5 kN/m"}, 30,
       "  P 1.5 kN/m  PAH 1.4 kN/m\n    PAV 0.5 kN/m\n"},
      {"an item wider than a line", {"a", "b 123456789"}, 10, "  a\n    b 1234\n    56789\n"},
      {"no items: nothing", {}, 10, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    // Every case uses the lead "  " and indent 4, so the first line begins with two blanks and
    // each continued line with four.
    appendItems(&out, "  ", c.items, 4, c.width);
    EXPECT_EQ(out, c.lines);
  }
}

}  // namespace
