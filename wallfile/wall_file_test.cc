#include "wallfile/wall_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/process_runner.h"
#include "status/user_message.h"

namespace {

// A wall whose title is its number.
std::string wall(int n) {
  return "[[wall]]\ntitle = \"" + std::to_string(n) +
         "\"\nheight = 6\ngamma = 18\nphi = 30\ndelta = 10\n";
}

std::string walls(int from, int to) {
  std::string text = "units = \"m-kN\"\n";
  for (int n = from; n <= to; ++n) text += wall(n);
  return text;
}

// n comment lines of `width` bytes each, line feeds not counted.
std::string commentLines(int n, std::size_t width) {
  std::string text;
  for (int i = 0; i < n; ++i) text += std::string(width, '#') + "\n";
  return text;
}

// Reads the file once more, collecting the titles handed on.
bool readTitles(WallFile* file, std::vector<std::string>* titles, Status* failure) {
  std::string units;
  titles->clear();
  return file->read(&units, [&](const WallInput& w, Status*) {
    titles->push_back(w.title);
    return true;
  }, failure);
}

TEST(WallFileTest, AFileThatChangesBetweenItsReadingsIsTold) {
  static const struct {
    const char* name;
    std::string changed;
  } cases[] = {
      // Cut at a [[wall]] line, every wall left still valid: told at the end.
      {"cut at a wall", walls(1, 2)},
      {"cut inside a wall", walls(1, 2) + "[[wall]]\ntitle = \"3\"\n"},
      {"one digit, the same size",
       walls(1, 3).replace(walls(1, 3).find("phi = 30"), 8, "phi = 31")},
      // Told at the first block past the first reading's size.
      {"grown by a wall", walls(1, 4)},
      {"emptied", ""},
  };
  const TempDir dir;
  const std::string path = dir.file("w.toml");
  for (const auto& c : cases) {
    writeFile(path, walls(1, 3));
    WallFile file(path);
    std::vector<std::string> titles;
    Status failure;
    ASSERT_TRUE(readTitles(&file, &titles, &failure)) << userMessage(failure);
    ASSERT_EQ(titles, (std::vector<std::string>{"1", "2", "3"}));
    writeFile(path, c.changed);
    EXPECT_FALSE(readTitles(&file, &titles, &failure)) << c.name;
    EXPECT_EQ(userMessage(failure), path + ": the file changed while it was read") << c.name;
    // It stops before the end: the last wall is never handed on.
    EXPECT_LT(titles.size(), 3u) << c.name;
  }
  // The same bytes again, even rewritten, read as before.
  writeFile(path, walls(1, 3));
  WallFile file(path);
  std::vector<std::string> titles;
  Status failure;
  ASSERT_TRUE(readTitles(&file, &titles, &failure)) << userMessage(failure);
  writeFile(path, walls(1, 3));
  EXPECT_TRUE(readTitles(&file, &titles, &failure)) << userMessage(failure);
  EXPECT_EQ(titles.size(), 3u);
}

TEST(WallFileTest, WallsBeforeAChangeFurtherOnAreHandedOnOnlyWhileTheBytesAgree) {
  // A change in the last wall of a file longer than a block: the walls of
  // the first block come through, then the reading stops before the rest.
  const TempDir dir;
  const std::string path = dir.file("w.toml");
  const std::string original = walls(1, 2000);
  writeFile(path, original);
  WallFile file(path);
  std::vector<std::string> titles;
  Status failure;
  ASSERT_TRUE(readTitles(&file, &titles, &failure)) << userMessage(failure);
  std::string changed = original;
  changed.replace(changed.rfind("phi = 30"), 8, "phi = 31");
  writeFile(path, changed);
  EXPECT_FALSE(readTitles(&file, &titles, &failure));
  EXPECT_EQ(userMessage(failure), path + ": the file changed while it was read");
  EXPECT_GT(titles.size(), 0u);
  EXPECT_LT(titles.size(), 2000u);
}

TEST(WallFileTest, WhatNoWallFileNeedsIsRefusedWithItsPlace) {
  WallFileLimits small;
  small.lineBytes = 64;
  small.partBytes = 256;
  small.heldBytes = 1024;
  static const struct {
    const char* name;
    std::string text;
    bool throughAPipe;
    std::string error;  // after the file's name
  } cases[] = {
      {"a long line", walls(1, 1) + "title = \"" + std::string(70, 'x') + "\"\n", false,
       ":8: a line longer than 64 bytes: too long for a wall file"},
      {"a long last line without its line feed", walls(1, 1) + std::string(65, '#'), false,
       ":8: a line longer than 64 bytes: too long for a wall file"},
      {"a line of 64 bytes is one", walls(1, 1) + std::string(64, '#') + "\n", false, ""},
      {"zeros, no line feed", std::string(5000, '\0'), false,
       ":1: a line longer than 64 bytes: too long for a wall file"},
      {"a long wall", walls(1, 1) + wall(2) + commentLines(8, 40),
       false, ":8: the wall that begins here runs past 256 bytes: too long for a wall file"},
      {"a long preamble", commentLines(10, 40) + wall(1), false,
       ":7: more than 256 bytes before the first [[wall]]: too long for a wall file"},
      {"many walls from a file", walls(1, 40), false, ""},
      {"many walls through a pipe", walls(1, 40), true,
       ": more than 1024 bytes, held in memory since it cannot be read twice (a pipe or a "
       "device): too long for a wall file; give it as a regular file"},
      {"a few walls through a pipe", walls(1, 5), true, ""},
  };
  const TempDir dir;
  for (const auto& c : cases) {
    std::string path = dir.file("w.toml");
    int pipeEnds[2] = {-1, -1};
    if (c.throughAPipe) {
      // All of it fits in the pipe's buffer: written before the reading.
      ASSERT_EQ(pipe(pipeEnds), 0);
      ASSERT_EQ(write(pipeEnds[1], c.text.data(), c.text.size()),
                static_cast<ssize_t>(c.text.size()));
      close(pipeEnds[1]);
      path = "/proc/self/fd/" + std::to_string(pipeEnds[0]);
    } else {
      writeFile(path, c.text);
    }
    WallFile file(path, small);
    std::vector<std::string> titles;
    Status failure;
    const bool read = readTitles(&file, &titles, &failure);
    if (pipeEnds[0] >= 0) close(pipeEnds[0]);
    if (c.error.empty()) {
      EXPECT_TRUE(read) << c.name << ": " << userMessage(failure);
      // A pipe's bytes, held, read again alike.
      if (read) {
        EXPECT_TRUE(readTitles(&file, &titles, &failure)) << c.name << ": " << userMessage(failure);
      }
    } else {
      EXPECT_FALSE(read) << c.name;
      EXPECT_EQ(userMessage(failure), path + c.error) << c.name;
    }
  }
}

TEST(WallFileTest, AFileWithoutWallsSaysWhetherItIsEmpty) {
  const TempDir dir;
  for (const auto& [text, empty] : {std::pair<std::string, bool>{"", true},
                                    {"units = \"m-kN\"\n", false},
                                    {"\n", false}}) {
    writeFile(dir.file("w.toml"), text);
    WallFile file(dir.file("w.toml"));
    std::vector<std::string> titles;
    Status failure;
    ASSERT_TRUE(readTitles(&file, &titles, &failure)) << userMessage(failure);
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(file.empty(), empty) << "'" << text << "'";
  }
}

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
    std::string units;
    Status failure;
    int walls = 0;
    const bool ok = readWallText(
        c.text, "b.toml", &units,
        [&](const WallInput& wall, Status*) {
          EXPECT_EQ(wall.section.phiDeg, 20);
          ++walls;
          return true;
        },
        &failure);
    EXPECT_EQ(userMessage(failure), c.error);
    if (*c.error != '\0') continue;
    EXPECT_TRUE(ok);
    EXPECT_EQ(units, c.units);
    EXPECT_EQ(walls, 1);
  }
}

}  // namespace
