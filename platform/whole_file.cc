#include "platform/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/write_all.h"

int writeWholeFile(const std::string& path, const char* data, std::size_t size) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  int error = writeAll(fd, data, size);
  // A close can report a write that failed late (on NFS, say); an error of
  // the write comes first.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}
