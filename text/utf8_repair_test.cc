/*
 * Checks repairUtf8 against expected output, first with noncharacters kept by default, then with
 * Noncharacters::kReplace. Each bad byte becomes its own U+FFFD, so the number of replacements in
 * a case equals the number of bytes rejected.
 */
#include "text/utf8_repair.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// In "overlong three bytes", 0x80 lies below the 0xA0 that lead 0xE0 requires of its second byte.
// The lead is rejected alone, and the two following bytes are then stray continuations, giving
// three U+FFFD.
TEST(Utf8RepairTest, ReplacesEachByteOutsideAWellFormedSequence) {
  static const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"ASCII and controls", "WALL 1\t\033\0"s, "WALL 1\t\033\0"s},
      {"two, three and four bytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
      {"Latin-1 e acute", "caf\xE9!", "caf\xEF\xBF\xBD!"},
      {"stray continuation bytes", "\x80\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"cut short at the end", "ab\xE2\x82", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"cut short by ASCII", "\xE2\x82x", "\xEF\xBF\xBD\xEF\xBF\xBDx"},
      {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong three bytes", "\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"never a lead byte", "\xFF\xF5", "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(repairUtf8(c.bytes), c.text) << c.name;
  }
}

// cairo refuses a string holding a noncharacter; a drawing asks for them
// replaced, the tables keep them.
TEST(Utf8RepairTest, ReplacesNoncharactersWhenAsked) {
  // Only noncharacters are replaced. The code points on either side of them, U+FDCF, U+FDF0,
  // U+FFFD and U+1FFFD, must pass untouched.
  static const struct {
    const char* name;
    std::string bytes;
    std::string replaced;
  } cases[] = {
      {"U+FFFE and U+FFFF", "a\xEF\xBF\xBE\xEF\xBF\xBF" "b", "a\uFFFD\uFFFDb"},
      {"first and last of U+FDD0..U+FDEF", "\uFDD0\uFDEF", "\uFFFD\uFFFD"},
      {"their neighbours stay", "\uFDCF\uFDF0\uFFFD\U0001FFFD", "\uFDCF\uFDF0\uFFFD\U0001FFFD"},
      {"U+1FFFF and U+10FFFF", "\xF0\x9F\xBF\xBF\xF4\x8F\xBF\xBF", "\uFFFD\uFFFD"},
      {"U+1FFFE, U+EFFFE", "\xF0\x9F\xBF\xBE\xF3\xAF\xBF\xBE", "\uFFFD\uFFFD"},
      {"bad bytes as before", "\xFF\xEF\xBF", "\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(repairUtf8(c.bytes, Noncharacters::kReplace), c.replaced);
    // Also confirms that the default argument behaves as kKeep on every case.
    EXPECT_EQ(repairUtf8(c.bytes), repairUtf8(c.bytes, Noncharacters::kKeep));
  }
  EXPECT_EQ(repairUtf8("\uFFFE"), "\uFFFE");
}

}  // namespace
