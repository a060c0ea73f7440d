#include "platform/full_path.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

bool isTrailingBlank(char c) { return c == ' ' || c == '\0'; }

// Appends the components of path to parts, folding "." and "..".
void foldInto(std::string_view path, std::vector<std::string_view>* parts) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts->empty()) parts->pop_back();  // ".." of the root is the root
    } else if (!part.empty() && part != ".") {
      parts->push_back(part);
    }
    start = end + 1;
  }
}

std::string joinParts(const std::vector<std::string_view>& parts) {
  if (parts.empty()) return "/";
  std::string out;
  for (std::string_view part : parts) {
    out += '/';
    out += part;
  }
  return out;
}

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
  std::vector<std::string_view> parts;
  if (name.empty() || name.front() != '/') foldInto(currentDirectory, &parts);
  foldInto(name, &parts);
  *fullPath = joinParts(parts);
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
