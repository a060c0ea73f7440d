#include "text/separator_title.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SeparatorTitle, DropsBlanksTabsAndCarriageReturnsAtEitherEnd) {
  static const struct {
    const char* name;
    std::string line;
    std::string title;
  } cases[] = {
      {"as written", "WALL 1  SLOPE 2:1", "WALL 1  SLOPE 2:1"},
      {"both ends", " \t\rWALL 1 \t\r \r", "WALL 1"},
      {"inside stays", "A \t\r B", "A \t\r B"},
      {"only blanks, tabs and CRs", " \r\t ", ""},
      {"empty", "", ""},
      // Other control bytes are the caller's to show or replace.
      {"other control bytes stay", std::string("\v\0WALL\f", 7), std::string("\v\0WALL\f", 7)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(separatorTitle(c.line), c.title) << c.name;
  }
}

TEST(SeparatorTitle, OfACutLineKeepsWholeCharactersAndDropsEdgeBlanks) {
  EXPECT_EQ(separatorTitleOfCut(" WALL 1 e"), "WALL 1");      // e may have lost an accent
  EXPECT_EQ(separatorTitleOfCut(" WALL 1 \xE6\x93"), "WALL 1");  // a character cut in two
  EXPECT_EQ(separatorTitleOfCut("\tWALL\033 12"), "WALL\033 1");
}

}  // namespace
