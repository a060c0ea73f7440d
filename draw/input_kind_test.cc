#include "draw/input_kind.h"

#include <gtest/gtest.h>

namespace {

TEST(InputKindTest, WallsByTheirContent) {
  static const struct {
    const char* name;
    const char* start;
    InputKind kind;
  } cases[] = {
      {"walls with a preamble", "# walls\nunits = \"ft-kip\"\n\n[[wall]]\nheight = 1\n",
       InputKind::kWalls},
      {"walls from the first line", "[[wall]]\r\nheight = 1\r\n", InputKind::kWalls},
      {"quoted header", "  [[ \"wall\" ]]  # first\n", InputKind::kWalls},
      {"a wall after a byte-order mark", "\xEF\xBB\xBF[[wall]]\nheight = 1\n", InputKind::kWalls},
      {"a preamble after a byte-order mark", "\xEF\xBB\xBFunits = \"m-kN\"\n[[wall]]\n",
       InputKind::kWalls},
      {"pawedge's problems",
       "WALL 1\n    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250\nEND\n",
       InputKind::kProblems},
      {"a separator that reads as a key, then a problem line",
       "A=1\n    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250\n[[wall]]\n",
       InputKind::kProblems},
      {"keys but no wall", "units = \"m-kN\"\n", InputKind::kProblems},
      {"a wall header cut by the block's end", "units = \"m-kN\"\n[[wall]]",
       InputKind::kProblems},
      {"[[wall.strip]] is no wall", "[[wall.strip]]\n[[wall]]\n", InputKind::kProblems},
      {"empty", "", InputKind::kProblems},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inputKindOf(c.start), c.kind) << c.name;
  }
}

}  // namespace
