/*
 * Checks that outputDenotesInput finds an input under every spelling listed here and reports its
 * index. Also checks that sameFile refuses a character device but accepts a regular file reached
 * both by path and by descriptor.
 */
#include "platform/file_identity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/process_runner.h"

namespace {

TEST(OutputDenotesInput, AnySpellingOfAnInputIsThatInput) {
  TempDir dir;
  writeFile(dir.file("w.dat"), "walls\n");
  writeFile(dir.file("other.dat"), "walls\n");  // the same bytes, another file
  ASSERT_EQ(symlink("w.dat", dir.file("link.dat").c_str()), 0);
  ASSERT_EQ(link(dir.file("w.dat").c_str(), dir.file("hard.dat").c_str()), 0);
  // stat follows this link to a name that does not exist, so the output cannot be identified and
  // denotes nothing.
  ASSERT_EQ(symlink("missing.dat", dir.file("dangling").c_str()), 0);
  ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0700), 0);
  // other.dat is index 0 and w.dat is index 1, so each spelling of w.dat must report 1. other.dat
  // has the same bytes but its own inode.
  const std::vector<std::string> inputs = {dir.file("other.dat"), dir.file("w.dat")};
  static const struct {
    const char* output;  // in the directory
    bool denotes;
  } cases[] = {
      {"w.dat", true},    {"./w.dat", true},   {"sub/../w.dat", true}, {"link.dat", true},
      {"hard.dat", true}, {"other.dat", true}, {"new.csv", false},     {"dangling", false},
  };
  for (const auto& c : cases) {
    // 99 is out of range for two inputs, so a true result that left *index unset fails the check
    // below.
    std::size_t index = 99;
    EXPECT_EQ(outputDenotesInput(dir.file(c.output), inputs, &index), c.denotes) << c.output;
    if (c.denotes) {
      EXPECT_EQ(index, std::string(c.output) == "other.dat" ? 0u : 1u) << c.output;
    }
  }
}

TEST(SameFile, ACharacterDeviceIsSharedNotTheSameFile) {
  FileIdentity a, b;
  ASSERT_TRUE(identifyPath("/dev/null", &a));
  const int fd = open("/dev/null", O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(identifyDescriptor(fd, &b));
  close(fd);
  // Path and descriptor reach the same device node, yet sameFile answers no.
  EXPECT_EQ(a.inode, b.inode);
  EXPECT_FALSE(sameFile(a, b));

  TempDir dir;
  writeFile(dir.file("f"), "x");
  ASSERT_TRUE(identifyPath(dir.file("f"), &a));
  const int file = open(dir.file("f").c_str(), O_RDONLY);
  ASSERT_TRUE(identifyDescriptor(file, &b));
  close(file);
  EXPECT_TRUE(sameFile(a, b));
  EXPECT_FALSE(identifyPath(dir.file("missing"), &a));
}

}  // namespace
