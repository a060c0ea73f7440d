#include "solve/wall_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kMark = "\xEF\xBB\xBF";
const std::string kWall = "[[wall]]\nheight = 3\ngamma = 18\nphi = 20\ndelta = 0\n";

// A byte-order mark, as some editors write at the start of a file, is
// skipped there (the columns of line 1 count from after it); anywhere else
// it is a character beyond ASCII outside a string, as TOML has it.
TEST(WallFileTest, ByteOrderMarkAtTheStartOnly) {
  static const struct {
    const char* name;
    std::string text;
    const char* units;  // when read, else
    const char* error;
  } cases[] = {
      {"before the preamble", kMark + "units = \"m-kN\"\n" + kWall, "m-kN", ""},
      {"before the first wall", kMark + kWall, "ft-kip", ""},
      {"line 1's columns from after it", kMark + "units = 3\n" + kWall, "",
       "b.toml:1:9: units: must be a string"},
      {"on a later line", "units = \"m-kN\"\n" + kMark + kWall, "",
       "b.toml:2:1: syntax: a character beyond ASCII outside a string or comment"},
      {"twice", kMark + kMark + kWall, "",
       "b.toml:1:1: syntax: a character beyond ASCII outside a string or comment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string units, error;
    int walls = 0;
    const bool ok = readWallText(
        c.text, "b.toml", &units,
        [&](const WallInput& wall, std::string*) {
          EXPECT_EQ(wall.section.phiDeg, 20);
          ++walls;
          return true;
        },
        &error);
    EXPECT_EQ(error, c.error);
    if (*c.error != '\0') continue;
    EXPECT_TRUE(ok);
    EXPECT_EQ(units, c.units);
    EXPECT_EQ(walls, 1);
  }
}

}  // namespace
