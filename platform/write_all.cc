#include "platform/write_all.h"

#include <cerrno>

int finishWriteAll(int fd, const char* data, std::size_t size, ssize_t written) {
  for (;;) {
    if (written < 0) {
      if (errno != EINTR) return errno;
    } else if (written == 0) {
      return EIO;
    } else {
      data += written;
      size -= static_cast<std::size_t>(written);
      if (size == 0) return 0;
    }
    written = ::write(fd, data, size);
  }
}
