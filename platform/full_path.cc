#include "platform/full_path.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

namespace {

// Folds name, joined to currentDirectory unless it is absolute, into out,
// which has room for currentDirectory.size() + name.size() + 2 characters:
// runs of '/' count as one, "." parts are dropped, ".." drops the part
// before it (the root's ".." is the root). No '/' ends the result unless
// it is the root. Returns the size.
std::size_t foldFullPath(std::string_view name, std::string_view currentDirectory, char* out) {
  std::size_t size = 0;  // out[0, size) is "" for the root, or "/part/part..."
  const auto fold = [&](std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && text[i] == '/') ++i;
      const std::size_t begin = i;
      while (i < text.size() && text[i] != '/') ++i;
      const std::string_view part = text.substr(begin, i - begin);
      if (part.empty() || part == ".") continue;
      if (part == "..") {
        while (size > 0 && out[--size] != '/') {
        }
        continue;
      }
      out[size++] = '/';
      std::memcpy(out + size, part.data(), part.size());
      size += part.size();
    }
  };
  if (name.empty() || name.front() != '/') fold(currentDirectory);
  fold(name);
  if (size == 0) out[size++] = '/';
  return size;
}

}  // namespace

NameStatus resolveFullPath(std::string_view name, std::string_view currentDirectory,
                           std::string* fullPath) {
  fullPath->resize(currentDirectory.size() + name.size() + 2);
  fullPath->resize(foldFullPath(name, currentDirectory, fullPath->data()));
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

bool formValidFullPath(std::string_view answer, FullPathText* fullPath) {
  const std::string_view name = trimAnswer(answer);
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  char directory[PATH_MAX];
  std::string_view current = "/";
  if (name.front() != '/') {
    if (getcwd(directory, sizeof directory) == nullptr) return false;
    current = directory;
  }
  char folded[PATH_MAX + 2 * kMaxFullPathLength];
  if (current.size() + name.size() + 2 > sizeof folded) return false;
  const std::size_t size = foldFullPath(name, current, folded);
  if (size > kMaxFullPathLength) return false;
  std::memcpy(fullPath->text, folded, size);
  fullPath->text[size] = '\0';
  fullPath->size = size;
  return true;
}
