#include "platform/full_path.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(FullPath, TrimsAndResolves) {
  static const struct {
    std::string answer;
    const char* directory;
    NameStatus status;
    const char* fullPath;
  } cases[] = {
      {"  report.txt    ", "/home/u", NameStatus::kOk, "/home/u/report.txt"},
      {"report.txt\0\0  \0"s, "/home/u", NameStatus::kOk, "/home/u/report.txt"},
      {"abcdefghijklmnopqrstuvwx", "/w", NameStatus::kOk, "/w/abcdefghijklmnopqrstuvwx"},
      {"\tname", "/w", NameStatus::kOk, "/w/\tname"},
      {"a b", "/w", NameStatus::kOk, "/w/a b"},
      {"./x/../y", "/home/u", NameStatus::kOk, "/home/u/y"},
      {"../../../../z", "/home/u", NameStatus::kOk, "/z"},
      {"sub//deeper/", "/home/u", NameStatus::kOk, "/home/u/sub/deeper"},
      {"/abs/./p/../q", "/home/u", NameStatus::kOk, "/abs/q"},
      {"x", "/", NameStatus::kOk, "/x"},
      {"x", "/home/./u/../v", NameStatus::kOk, "/home/v/x"},
      {"..", "/home/u", NameStatus::kOk, "/home"},
      {"/a/./b/../c", "/home/u", NameStatus::kOk, "/a/c"},
      // No '/' left over from a last part that folds away, none doubled.
      {"a/.", "/w", NameStatus::kOk, "/w/a"},
      {"a/b/..", "/w", NameStatus::kOk, "/w/a"},
      {"//x", "/w", NameStatus::kOk, "/x"},
      {"x", "//", NameStatus::kOk, "/x"},
      {"/", "/w", NameStatus::kOk, "/"},
      {"", "//", NameStatus::kEmpty, "/"},
      {"", "/home/u", NameStatus::kEmpty, "/home/u/"},
      {"        ", "/home/u", NameStatus::kEmpty, "/home/u/"},
      {"\0\0"s, "/", NameStatus::kEmpty, "/"},
      {"na\0me"s, "/w", NameStatus::kInvalid, nullptr},
      // A leading NUL is no blank: it stays inside the name.
      {"\0name"s, "/w", NameStatus::kInvalid, nullptr},
  };
  for (const auto& c : cases) {
    std::string fullPath;
    EXPECT_EQ(resolveFullPath(trimAnswer(c.answer), c.directory, &fullPath), c.status)
        << "answer [" << c.answer << "]";
    if (c.fullPath != nullptr) {
      EXPECT_EQ(fullPath, c.fullPath) << "answer [" << c.answer << "]";
    }
  }
}

TEST(FullPath, AtMost256Characters) {
  const std::string name = "abcdefghijklmnopqrstuvwx";
  // "/" + directory + "/" + name: exactly 256 characters, then 257.
  const std::string directory = "/" + std::string(256 - 2 - name.size(), 'd');
  std::string fullPath;
  EXPECT_EQ(resolveFullPath(name, directory, &fullPath), NameStatus::kOk);
  EXPECT_EQ(fullPath.size(), 256u);
  EXPECT_EQ(resolveFullPath(name + "y", directory, &fullPath), NameStatus::kInvalid);
  EXPECT_EQ(fullPath, directory + "/" + name + "y");
  // Folding happens before the length is judged.
  EXPECT_EQ(resolveFullPath("../" + name, directory + "/extra", &fullPath), NameStatus::kOk);
}

TEST(FullPath, FormsAgainstTheCurrentDirectory) {
  char directory[4096];
  ASSERT_NE(getcwd(directory, sizeof directory), nullptr);
  std::string fullPath;
  EXPECT_EQ(formFullPath("  in.dat  ", &fullPath), NameStatus::kOk);
  EXPECT_EQ(fullPath, std::string(directory) + "/in.dat");
  EXPECT_EQ(formFullPath(" /etc/../tmp ", &fullPath), NameStatus::kOk);
  EXPECT_EQ(fullPath, "/tmp");
}

}  // namespace
