/*
 * Writes the new file under a temporary name beside path and puts it in place only by the rename
 * in commit, so path holds either its old contents or the whole new file. open must come first:
 * write and commit return EBADF without an open descriptor. abandon, which open also runs, closes
 * and removes the temporary file.
 */
#include "platform/replacing_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/write_all.h"

int ReplacingFile::open(const std::string& path) {
  // Reopening removes any earlier temporary file instead of leaving it behind.
  abandon();
  std::vector<char> name(path.begin(), path.end());
  for (const char c : std::string(".XXXXXX")) name.push_back(c);
  name.push_back('\0');
  // mkostemp replaces the six X's in the buffer itself, so name must be writable and
  // NUL-terminated: "out.csv" becomes "out.csv." plus six random characters.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  // mkostemp makes the file 0600; give it what a new file would get.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  fd_ = fd;
  path_ = path;
  temporary_ = name.data();
  return 0;
}

int ReplacingFile::write(const char* data, std::size_t size) {
  if (fd_ < 0) return EBADF;
  return writeAll(fd_, data, size);
}

int ReplacingFile::commit() {
  if (fd_ < 0) return EBADF;
  int error = 0;
  // An EINVAL from fsync means the descriptor cannot be synced, and it is not counted as a
  // failure.
  if (::fsync(fd_) != 0 && errno != EINVAL) error = errno;
  if (::close(fd_) != 0 && error == 0 && errno != EINTR) error = errno;
  fd_ = -1;
  if (error == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) error = errno;
  // On any error the temporary file is removed, so path keeps its old contents.
  if (error != 0) ::unlink(temporary_.c_str());
  temporary_.clear();
  return error;
}

void ReplacingFile::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}
