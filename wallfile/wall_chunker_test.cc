#include "wallfile/wall_chunker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The 1-based lines at which walls begin.
std::vector<int> wallLines(const std::string& text) {
  WallChunker chunker;
  std::vector<int> lines;
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++number;
    if (chunker.beginsWall(std::string_view(text).substr(start, end - start))) {
      lines.push_back(number);
    }
    start = end + 1;
  }
  return lines;
}

TEST(WallChunkerTest, WallsBeginOnlyAtTopLevelHeaders) {
  static const struct {
    const char* text;
    std::vector<int> walls;
  } cases[] = {
      {"units = \"ft-kip\"\n[[wall]]\nh = 1\n[[wall.strip]]\n[wall.water]\n[[wall]]\n", {2, 6}},
      {"  [[ wall ]]  # first\n[[\"wall\"]]\n[['wall']]\n[[walls]]\n[[wall]]x\n", {1, 2, 3}},
      // Inside multi-line strings: an escaped quote does not close one, a
      // run of five quotes does.
      {"[[wall]]\ntitle = \"\"\"\n[[wall]]\n\\\"\"\"\n[[wall]]\n\"\"\"\"\"\n[[wall]]\n",
       {1, 7}},
      {"[[wall]]\ntitle = '''\n[[wall]]\n'''\n[[wall]]\n", {1, 5}},
      // Inside a multi-line array, whose lines may begin with [[.
      {"[[wall]]\nground = [\n[[wall]]\n  [2, 3] ]\n[[wall]]\n", {1, 5}},
      // Brackets and quotes inside one-line strings and comments.
      {"[[wall]]\ntitle = \"[ ''' \\\" \"\nx = 'a[\"' # ] [ \"\"\"\n[[wall]]\n", {1, 4}},
      {"[[wall]]\r\nh = 1\r\n[[wall]] \r\n", {1, 3}},  // CRLF line ends
  };
  for (const auto& c : cases) EXPECT_EQ(wallLines(c.text), c.walls) << c.text;
}

}  // namespace
