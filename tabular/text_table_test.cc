/*
 * Tests the two steps that turn a value into a table row: textCellOf makes a Field into the text a
 * terminal shows plus its alignment, and appendTextLine pads those cells to their column widths
 * and adds one line. In the cases, integers, numbers and absent values sit right, and text,
 * booleans and code lists sit left.
 */
#include "tabular/text_table.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(TextCell, HowEachKindOfFieldReads) {
  const std::vector<std::string> codes = {"W01", "W07"};
  // The mark a cut text ends in, and it counts toward the width: "WALL 123" cut at 7 keeps six
  // columns and then this mark.
  static const std::string kEllipsis = "\xE2\x80\xA6";
  // In "cut after an escape", the cut counts the escaped form: "\033a" is five columns, and the
  // mark makes six.
  const struct {
    const char* name;
    Field field;
    std::string text;
    bool rightAligned;
  } cases[] = {
      {"text", Field::Text("WALL 1"), "WALL 1", false},
      {"control bytes", Field::Text("a\033]0;x\007"), "a\\033]0;x\\007", false},
      {"C1 and bidirectional characters", Field::Text("\xC2\x9B" "2J \xE2\x80\xAE" "x"),
       "\\u{9b}2J \\u{202e}x", false},
      {"bytes that are not UTF-8", Field::Text("a\xFF"), "a\xEF\xBF\xBD", false},
      {"cut to its width", Field::Text("WALL 123", 7), "WALL 1" + kEllipsis, false},
      {"no cut at its width", Field::Text("WALL 12", 7), "WALL 12", false},
      {"cut by columns and whole clusters", Field::Text("\u64c1\u58c1 cafe\u0301s", 9),
       "\u64c1\u58c1 caf" + kEllipsis, false},
      {"cut after an escape", Field::Text("\033abcdef", 6), "\\033a" + kEllipsis, false},
      {"integer", Field::Integer(-12), "-12", true},
      {"boolean", Field::Boolean(false), "false", false},
      {"number to 4 decimals", Field::Number(12.46644), "12.4664", true},
      {"non-finite number", Field::Number(-std::numeric_limits<double>::infinity()),
       "-Infinity", true},
      {"absent", Field::Absent(), "", true},
      {"codes", Field::List(&codes), "W01;W07", false},
  };
  for (const auto& c : cases) {
    // Names the case in any failure that follows, since all cases share one loop.
    SCOPED_TRACE(c.name);
    const TextCell cell = textCellOf(c.field);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.rightAligned, c.rightAligned);
  }
}

// Worked case: "WALL 1" is six columns, so it gets two blanks to reach width 8, then two blanks
// between columns. "12.4664" gets two leading blanks to fill 9 on the right, six blanks in all.
// "ok" then gets no padding to 4.
TEST(TextLine, PaddedAlignedTwoBlanksApartNoTrailingBlanks) {
  static const struct {
    const char* name;
    std::vector<TextCell> cells;
    std::vector<std::size_t> widths;
    std::string line;
  } cases[] = {
      {"text left, numbers right",
       {{"WALL 1", false}, {"12.4664", true}, {"ok", false}},
       {8, 9, 4},
       "WALL 1      12.4664  ok\n"},
      {"padded by characters, not bytes",
       {{"caf\xC3\xA9", false}, {"1", true}},
       {6, 2},
       "caf\xC3\xA9     1\n"},
      {"padded by columns: wide characters take two, accents none",
       {{"\u64c1\u58c1", false}, {"e\u0301", false}, {"1", true}},
       {4, 2, 2},
       "\u64c1\u58c1  e\u0301    1\n"},
      {"a wider value pushes the rest along",
       {{"WALL 1234", false}, {"7", true}},
       {4, 3},
       "WALL 1234    7\n"},
      {"an empty last column leaves no blanks",
       {{"WALL 1", false}, {"", true}},
       {8, 5},
       "WALL 1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A line already in the buffer checks that appendTextLine appends rather than replaces.
    std::string out = "first\n";
    appendTextLine(&out, c.cells, c.widths);
    EXPECT_EQ(out, "first\n" + c.line);
  }
}

}  // namespace
