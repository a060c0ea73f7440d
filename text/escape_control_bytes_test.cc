/*
 * A table test: SCOPED_TRACE names each case, so a failed expectation shows which input failed.
 */
#include "text/escape_control_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// NUL needs a std::string literal, because a const char* stops at it. "\x1F " and "\x7F~" check
// the bytes on both sides of each bound.
TEST(EscapeControlBytes, ShowsControlBytesInOctalAndLeavesTheRest) {
  static const struct {
    const char* name;
    std::string fileName;
    std::string shown;
  } cases[] = {
      {"plain name", "/home/u/wall 1.dat", "/home/u/wall 1.dat"},
      {"empty", "", ""},
      {"terminal title sequence", "a\033]0;x\007b.dat", "a\\033]0;x\\007b.dat"},
      {"tab and line feed", "a\tb\nc", "a\\011b\\012c"},
      {"carriage return", "x\r", "x\\015"},
      {"NUL", "a\0b"s, "a\\000b"},
      {"last control byte, then space", "\x1F ", "\\037 "},
      {"DEL", "\x7F~", "\\177~"},
      {"backslash is not escaped", "a\\033b", "a\\033b"},
      {"bytes from 0x80 up", "caf\xC3\xA9\x80\x9B\xFF", "caf\xC3\xA9\x80\x9B\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(escapeControlBytes(c.fileName), c.shown);
  }
}

}  // namespace
