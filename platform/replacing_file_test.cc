/*
 * Checks that path shows only the old file or the whole new one, and that no temporary file
 * outlives commit, abandon or destruction. It also checks that open returns the errno when the
 * directory does not exist.
 */
#include "platform/replacing_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "tests/process_runner.h"

namespace {

// While a file is open, its temporary file shows up here as a second entry.
std::size_t entries(const TempDir& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++n;
  return n;
}

TEST(ReplacingFileTest, TheNameShowsOnlyTheWholeFile) {
  TempDir dir;
  const std::string path = dir.file("out.csv");
  writeFile(path, "old\n");
  {
    ReplacingFile f;
    ASSERT_EQ(f.open(path), 0);
    ASSERT_EQ(f.write("a,b\r\n", 5), 0);
    EXPECT_EQ(readFile(path), "old\n") << "the old file stays until the end";
    EXPECT_EQ(entries(dir), 2u);
    ASSERT_EQ(f.commit(), 0);
  }
  EXPECT_EQ(readFile(path), "a,b\r\n");
  EXPECT_EQ(entries(dir), 1u);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // 0044 are the group and other read bits, which the 0600 of mkostemp leaves clear; with a umask
  // of 022 the committed file gets 0644.
  EXPECT_NE(st.st_mode & 0044, 0u) << "not the 0600 of a temporary file";

  // Abandoned, or dropped before its end: the old file and nothing else.
  for (const bool explicitly : {true, false}) {
    // When explicitly is false, only the destructor removes the temporary file.
    ReplacingFile f;
    ASSERT_EQ(f.open(path), 0);
    ASSERT_EQ(f.write("partial", 7), 0);
    if (explicitly) f.abandon();
  }
  EXPECT_EQ(readFile(path), "a,b\r\n");
  EXPECT_EQ(entries(dir), 1u);

  ReplacingFile f;
  EXPECT_EQ(f.open(dir.file("missing/out.csv")), ENOENT);
}

}  // namespace
