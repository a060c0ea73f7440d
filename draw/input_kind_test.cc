/*
 * A table of starts covers walls, problems and starts that decide nothing, each marked as whole or
 * cut short, and is followed by checks of the name fallback.
 */
#include "draw/input_kind.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Optionals, so each case compares directly with what inputKindOf returns, nullopt included.
constexpr std::optional<InputKind> kWalls = InputKind::kWalls;
constexpr std::optional<InputKind> kProblems = InputKind::kProblems;
constexpr std::optional<InputKind> kCannotTell = std::nullopt;

// The same keys-only start decides walls when whole, but decides nothing as a first block, because
// a later line could still prove it a problem file.
TEST(InputKindTest, WallsByTheirContent) {
  static const struct {
    const char* name;
    const char* start;
    // When false, a last line without a line feed decides nothing, even if it is a wall header.
    bool whole;  // the start is the whole file
    std::optional<InputKind> kind;
  } cases[] = {
      {"walls with a preamble", "# walls\nunits = \"ft-kip\"\n\n[[wall]]\nheight = 1\n", false,
       kWalls},
      {"walls from the first line", "[[wall]]\r\nheight = 1\r\n", false, kWalls},
      {"quoted header", "  [[ \"wall\" ]]  # first\n", false, kWalls},
      {"a wall after a byte-order mark", "\xEF\xBB\xBF[[wall]]\nheight = 1\n", false, kWalls},
      {"a preamble after a byte-order mark", "\xEF\xBB\xBFunits = \"m-kN\"\n[[wall]]\n", false,
       kWalls},
      {"pawedge's problems",
       "WALL 1\n    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250\nEND\n", false,
       kProblems},
      {"a separator that reads as a key, then a problem line",
       "A=1\n    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250\n[[wall]]\n", true,
       kProblems},
      {"[[wall.strip]] is no wall", "[[wall.strip]]\n[[wall]]\n", true, kProblems},
      // A wall file whose walls are all gone is still one.
      {"keys but no wall, the whole file", "units = \"m-kN\"\n# none yet\n", true, kWalls},
      {"keys, the last line without its line feed", "# walls\nunits = \"m-kN\"", true, kWalls},
      {"a header as the last line without its line feed", "units = \"m-kN\"\n[[wall]]", true,
       kWalls},
      // What the bytes leave open, the name decides.
      {"keys but no wall in the first block", "units = \"m-kN\"\n", false, kCannotTell},
      {"a wall header cut by the block's end", "units = \"m-kN\"\n[[wall]]", false, kCannotTell},
      {"comments and blanks alone", "# nothing here\n\n", true, kCannotTell},
      {"empty", "", true, kCannotTell},
  };
  // The case's name comes out with any mismatch, since every case shares one EXPECT line.
  for (const auto& c : cases) {
    EXPECT_EQ(inputKindOf(c.start, c.whole), c.kind) << c.name;
  }
}

TEST(InputKindTest, TheNameDecidesWhatTheBytesLeaveOpen) {
  EXPECT_EQ(inputKindOfName("nowall.toml"), InputKind::kWalls);
  EXPECT_EQ(inputKindOfName("dir/w.toml"), InputKind::kWalls);
  EXPECT_EQ(inputKindOfName("walls.dat"), InputKind::kProblems);
  // Only the end of the name counts, so ".toml" in the middle of a name does not make it walls.
  EXPECT_EQ(inputKindOfName("walls.toml.bak"), InputKind::kProblems);
  // A name with no extension, such as a device path, falls to problems.
  EXPECT_EQ(inputKindOfName("/dev/stdin"), InputKind::kProblems);
}

}  // namespace
