/*
 * Thin wrappers over stat(2), fstat(2), ftruncate(2), lseek(2), close(2) and the dirent calls.
 * Failures become false or an empty list; only setFileEnd reports a Status.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system_error_text.h"

bool existsAsNonDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool namesOpenFile(const std::string& path, int fd) {
  struct stat named, open;
  // If either call fails the result is false; otherwise both device and inode must match.
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

Status setFileEnd(int fd, std::int64_t end) {
  if (::ftruncate(fd, end) == 0) return Status();
  return osErrorStatus("fd " + std::to_string(fd), errno);
}

void cutFileBack(int fd, std::int64_t end) {
  // The position moves only if the cut succeeded.
  if (::ftruncate(fd, end) == 0) ::lseek(fd, end, SEEK_SET);
}

void closeDescriptor(int fd) { ::close(fd); }

std::vector<std::string> directoryEntries(const std::string& path) {
  std::vector<std::string> names;
  // An empty path is read as ".".
  DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  return names;
}
