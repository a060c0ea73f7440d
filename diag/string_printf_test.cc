#include "diag/string_printf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringPrintf, GivesTheWholeTextWithoutItsTerminator) {
  // A full path in a diagnostic line can be far longer than a line buffer.
  const std::string longPath = "/" + std::string(5000, 'p') + ".dat";
  static const struct {
    const char* name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"empty", stringPrintf("%s", ""), ""},
      {"fields", stringPrintf("%-5s|%3d|%8.8X", "ab", 7, 0x1A2Bu), "ab   |  7|00001A2B"},
      {"argument with conversions", stringPrintf("%s", "%s%d%%"), "%s%d%%"},
      {"long", stringPrintf("file %s\n", longPath.c_str()), "file " + longPath + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, c.expected);
  }
}

}  // namespace
