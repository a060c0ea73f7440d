/*
 * Checks both escapeForTerminal overloads and escapeMessage against tables of input and expected
 * output. Code points just outside each escaped range are included, so the ends of each range are
 * checked from both sides.
 */
#include "text/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(EscapeForTerminal, ControlsAndReorderingCharactersAreShownAsEscapes) {
  static const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text, accents and a backslash", "WALL 1 caf\xC3\xA9 \\u{41}",
       "WALL 1 caf\xC3\xA9 \\u{41}"},
      {"C0 and DEL in octal", "a\033]0;x\007\x7F"s, "a\\033]0;x\\007\\177"},
      {"NUL", "a\0b"s, "a\\000b"},
      {"first and last C1, and the one-character CSI",
       "\xC2\x80\xC2\x9F\xC2\x9B"
       "2J",
       "\\u{80}\\u{9f}\\u{9b}2J"},
      {"U+00A0 after the C1 range stays", "\xC2\xA0", "\xC2\xA0"},
      {"right-to-left override and its neighbours",
       "\xE2\x80\xA9\xE2\x80\xAA\xE2\x80\xAE\xE2\x80\xAF",
       "\xE2\x80\xA9\\u{202a}\\u{202e}\xE2\x80\xAF"},
      {"isolates", "\xE2\x81\xA5\xE2\x81\xA6\xE2\x81\xA9\xE2\x81\xAA",
       "\xE2\x81\xA5\\u{2066}\\u{2069}\xE2\x81\xAA"},
      {"four-byte characters stay", "\xF0\x9F\x99\x82", "\xF0\x9F\x99\x82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(escapeForTerminal(c.text), c.shown);
  }
}

// The width form counts columns while appending pieces and remembers the output length while the
// total stays within width - 1. If the total passes width, the output is cut there and the
// ellipsis is added. For "WALL 123" at 7, the total after "WALL 1" is 6, the rest exceeds 6, and 8
// > 7, so the result is "WALL 1…".
TEST(EscapeForTerminal, CutsToAWidthBetweenWholeCharactersAndEscapes) {
  static const struct {
    std::string text;
    std::size_t width;
    std::string shown;
  } cases[] = {
      {"WALL 12", 7, "WALL 12"},              // fits exactly
      {"WALL 123", 7, "WALL 1\xE2\x80\xA6"},  // one too many
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3,
       "\xC3\xA9\xC3\xA9\xE2\x80\xA6"},   // by characters, not bytes
      {"ab\033cd", 5, "ab\xE2\x80\xA6"},  // no escape cut in two
      {"a\xE2\x80\xAE"
       "bc",
       10, "a\\u{202e}\xE2\x80\xA6"},
      {"a\xE2\x80\xAE"
       "bc",
       9, "a\xE2\x80\xA6"},
      {std::string(4096, 'T'), 60, std::string(59, 'T') + "\xE2\x80\xA6"},
      // Columns, not characters: two for a wide character, none for an accent.
      {"\u64c1\u58c1\u64c1", 6, "\u64c1\u58c1\u64c1"},
      {"\u64c1\u58c1\u64c1", 5, "\u64c1\u58c1\xE2\x80\xA6"},
      {"\u64c1\u58c1\u64c1", 4, "\u64c1\xE2\x80\xA6"},  // a wide one never half shown
      {"cafe\u0301s", 5, "cafe\u0301s"},
      {"cafe\u0301s", 4, "caf\xE2\x80\xA6"},          // the accent stays with its e
      {"\U0001F9F1\U0001F9F1x", 4, "\U0001F9F1\xE2\x80\xA6"},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467ab", 3, "\U0001F468\u200D\U0001F469\u200D\U0001F467\xE2\x80\xA6"},
  };
  // For "a", the eight-character escape and "bc", the total is 11. At width 10 the escape ends at
  // column 9, which is within 9, so it stays; at width 9 it ends past 8, so it goes whole.
  for (const auto& c : cases) {
    EXPECT_EQ(escapeForTerminal(c.text, c.width), c.shown) << c.text.substr(0, 20);
  }
}

// Messages hold names as the user typed them, in any encoding.
TEST(EscapeMessage, ShowsEveryByteThatCouldActOnTheTerminalAsAnEscape) {
  static const struct {
    const char* name;
    std::string message;
    std::string shown;
  } cases[] = {
      {"plain", "cannot open w.dat: No such file", "cannot open w.dat: No such file"},
      {"accents, wide characters and emoji stay", "caf\u00e9 \u64c1 \U0001F9F1",
       "caf\u00e9 \u64c1 \U0001F9F1"},
      {"C0 and DEL", "a\033]0;x\007\x7f", "a\\033]0;x\\007\\177"},
      {"C1 and right-to-left override", "x\u202e\u009b.toml", "x\\u{202e}\\u{9b}.toml"},
      {"isolate", "k\u2067ey", "k\\u{2067}ey"},
      {"a lone byte that is CSI on an 8-bit terminal", "x\x9b" "2J", "x\\2332J"},
      {"Latin-1 and cut sequences", "caf\xe9 \xe2\x82", "caf\\351 \\342\\202"},
      {"a backslash stays", "a\\b", "a\\b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(escapeMessage(c.message), c.shown);
  }
}

}  // namespace
