/*
 * Reads a file through a descriptor of its own. open retries an interrupted open and records
 * whether the file is a regular one, and read hands back whatever one read(2) returns, retrying
 * interruptions. Each failure goes through fileErrorStatus with the path given to open.
 */
#include "platform/block_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_error_text.h"

bool BlockReader::open(const std::string& path, Status* status) {
  // Any earlier descriptor is closed first, so one reader can open file after file.
  close();
  path_ = path;
  do {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    *status = fileErrorStatus(FailureKind::kOpen, path_, errno);
    return false;
  }
  struct stat st;
  regular_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  return true;
}

bool BlockReader::read(char* buf, std::size_t size, std::size_t* got, Status* status) {
  *got = 0;
  if (fd_ < 0) {
    *status = fileErrorStatus(FailureKind::kRead, path_, EBADF);
    return false;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, buf, size);
    if (n >= 0) {
      *got = static_cast<std::size_t>(n);
      return true;
    }
    if (errno != EINTR) {
      *status = fileErrorStatus(FailureKind::kRead, path_, errno);
      return false;
    }
  }
}

void BlockReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  regular_ = false;
}
