/*
 * Checks that writeWholeFile replaces longer old contents, and that it returns the errno of open
 * for a missing directory (ENOENT) and for a directory (EISDIR).
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "tests/process_runner.h"

namespace {

TEST(WholeFileTest, ReplacesTheContentsOrSaysWhyNot) {
  TempDir dir;
  const std::string path = dir.file("out.csv");
  // The old contents are longer than data, so the equality check also shows that their tail was
  // cut off.
  writeFile(path, "an older and longer content\n");
  const std::string data = "a,b\r\n1,2\r\n";
  EXPECT_EQ(writeWholeFile(path, data.data(), data.size()), 0);
  EXPECT_EQ(readFile(path), data);

  EXPECT_EQ(writeWholeFile(dir.file("missing/out.csv"), "x", 1), ENOENT);
  EXPECT_EQ(writeWholeFile(dir.path(), "x", 1), EISDIR);
}

}  // namespace
