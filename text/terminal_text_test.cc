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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escapeForTerminal(c.text, c.width), c.shown) << c.text.substr(0, 20);
  }
}

}  // namespace
