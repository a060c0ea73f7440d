/*
 * Checks full-path forming in five ways. A table of answers goes through trimAnswer and
 * resolveFullPath against a given directory, and the 256-character limit is tried on both sides of
 * it. formFullPath is checked against getcwd, and 200000 random names and directories are folded
 * both by resolveFullPath and by std::filesystem. formValidFullPath must agree with formFullPath
 * on status and path for a set of answers.
 */
#include "platform/full_path.h"

#include <unistd.h>

#include <filesystem>
#include <random>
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
    // Each answer is trimmed first, as formFullPath does, so the table also checks which blanks
    // and NULs trimAnswer drops.
    EXPECT_EQ(resolveFullPath(trimAnswer(c.answer), c.directory, &fullPath), c.status)
        << "answer [" << c.answer << "]";
    // nullptr where only the status matters.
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
  // The full path is set for diagnostics even when the status is kInvalid.
  EXPECT_EQ(resolveFullPath(name + "y", directory, &fullPath), NameStatus::kInvalid);
  EXPECT_EQ(fullPath, directory + "/" + name + "y");
  // Folding happens before the length is judged.
  EXPECT_EQ(resolveFullPath("../" + name, directory + "/extra", &fullPath), NameStatus::kOk);
}

TEST(FullPath, FormsAgainstTheCurrentDirectory) {
  char directory[4096];
  // If getcwd fails here, formFullPath would not give kOk, so the test stops.
  ASSERT_NE(getcwd(directory, sizeof directory), nullptr);
  std::string fullPath;
  EXPECT_EQ(formFullPath("  in.dat  ", &fullPath), NameStatus::kOk);
  EXPECT_EQ(fullPath, std::string(directory) + "/in.dat");
  // An absolute answer ignores the current directory, and '..' from /etc leaves the root, giving
  // /tmp.
  EXPECT_EQ(formFullPath(" /etc/../tmp ", &fullPath), NameStatus::kOk);
  EXPECT_EQ(fullPath, "/tmp");
}

// The folding as std::filesystem does it, which resolveFullPath must match
// on every name: the root rebuilt as one '/', lexically_normal, and no '/'
// at the end but the root's.
std::string folded(std::string_view name, std::string_view directory) {
  // Only a relative name follows the directory. An absolute name gets one more leading '/', which
  // relative_path strips with the rest.
  std::string joined(name.empty() || name.front() != '/' ? directory : "");
  joined += '/';
  joined += name;
  // relative_path drops every leading '/', so the root is rebuilt as exactly one.
  const std::filesystem::path relative = std::filesystem::path(joined).relative_path();
  std::string path = (std::filesystem::path("/") / relative).lexically_normal().native();
  // lexically_normal leaves a '/' after a folded last part (/w/a/ for a/b/..), which
  // resolveFullPath never does.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  // An empty name gets the trailing '/' that kEmpty adds.
  if (name.empty() && path.back() != '/') path += '/';
  return path;
}

TEST(FullPath, FoldsAsTheLibraryDoes) {
  // A fixed seed makes every run check the same names.
  std::mt19937 random(21);
  // '/' and '.' are drawn more often so that '//', '.' and '..' parts come up, and ' ' checks
  // blanks kept inside parts.
  const char alphabet[] = {'/', '/', '.', '.', '.', 'a', 'b', ' '};
  std::uniform_int_distribution<int> length(0, 14), pick(0, sizeof alphabet - 1);
  const auto text = [&](char first) {
    std::string s(1, first);
    for (int n = length(random); n > 0; --n) s += alphabet[pick(random)];
    return s;
  };
  for (int i = 0; i < 200000; ++i) {
    const std::string directory = text('/');
    // The first character is drawn from the alphabet, a '/' giving an absolute name. On odd i it
    // is dropped, which also yields empty names.
    const std::string name = text(alphabet[pick(random)]).substr(i % 2);
    std::string fullPath;
    // Only the path is compared, since resolveFullPath sets it for every status.
    resolveFullPath(name, directory, &fullPath);
    ASSERT_EQ(fullPath, folded(name, directory)) << "name [" << name << "] directory ["
                                                 << directory << "]";
  }
}

// The heap-free form gives the same path wherever formFullPath says kOk,
// and declines every other name.
TEST(FullPath, ValidFullPathWithoutTheHeap) {
  // The answers include an absolute path, a trailing '/', the root, empty and blank answers, a
  // NUL, a 300-character name, and '..' before 250 characters, whose status depends on the current
  // directory.
  const std::string answers[] = {"  in.dat  ", " /etc/../tmp ", "./a/../b/", "..", "/",
                                 "",           "   ",           "na\0me"s, std::string(300, 'x'),
                                 "../" + std::string(250, 'y')};
  for (const std::string& answer : answers) {
    std::string expected;
    const NameStatus status = formFullPath(answer, &expected);
    FullPathText text;
    // Paths and the NUL after text are compared only where both say kOk.
    ASSERT_EQ(formValidFullPath(answer, &text), status == NameStatus::kOk) << answer;
    if (status == NameStatus::kOk) {
      EXPECT_EQ(text.view(), expected);
      EXPECT_EQ(text.text[text.size], '\0');
    }
  }
}

}  // namespace
