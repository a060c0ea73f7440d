#include "platform/full_path.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

bool isTrailingBlank(char c) { return c == ' ' || c == '\0'; }

}  // namespace

std::string_view trimAnswer(std::string_view answer) {
  std::size_t begin = 0;
  while (begin < answer.size() && answer[begin] == ' ') ++begin;
  std::size_t end = answer.size();
  while (end > begin && isTrailingBlank(answer[end - 1])) --end;
  return answer.substr(begin, end - begin);
}

NameStatus resolveFullPath(std::string_view name, std::string_view currentDirectory,
                           std::string* fullPath) {
  std::string joined(name.empty() || name.front() != '/' ? currentDirectory : "");
  joined += '/';
  joined += name;
  // The root is rebuilt as one '/': lexically_normal leaves a path of
  // slashes alone ("//" stays "//"). It folds "." and "..", ".." of the root
  // being the root, and keeps the '/' before a last part that was empty or
  // folded away ("a/", "a/.", "a/b/.."), which a full path does without.
  const std::filesystem::path relative = std::filesystem::path(joined).relative_path();
  *fullPath = (std::filesystem::path("/") / relative).lexically_normal().native();
  if (fullPath->size() > 1 && fullPath->back() == '/') fullPath->pop_back();
  if (name.empty()) {
    // The directory with a trailing '/' shows that the name was empty.
    if (fullPath->back() != '/') *fullPath += '/';
    return NameStatus::kEmpty;
  }
  if (name.find('\0') != std::string_view::npos) return NameStatus::kInvalid;
  if (fullPath->size() > kMaxFullPathLength) return NameStatus::kInvalid;
  return NameStatus::kOk;
}

NameStatus formFullPath(std::string_view answer, std::string* fullPath) {
  const std::string_view name = trimAnswer(answer);
  if (!name.empty() && name.front() == '/') return resolveFullPath(name, "/", fullPath);
  char directory[PATH_MAX];
  if (getcwd(directory, sizeof directory) == nullptr) {
    *fullPath = std::string(name);
    // A current directory longer than PATH_MAX is far beyond the limit.
    return errno == ERANGE ? NameStatus::kInvalid : NameStatus::kNoCurrentDirectory;
  }
  return resolveFullPath(name, directory, fullPath);
}
