#include "platform/write_all.h"

#include <poll.h>

#include <cerrno>

#include "platform/process_ending.h"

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

int writeAllOrWake(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written > 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
      continue;
    }
    if (written == 0) return EIO;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    pollfd waits[2] = {{fd, POLLOUT, 0}, {wakeDescriptor(), POLLIN, 0}};
    const nfds_t count = waits[1].fd >= 0 ? 2 : 1;
    if (::poll(waits, count, -1) < 0 && errno != EINTR) return errno;
    if (count == 2 && (waits[1].revents & POLLIN) != 0) return kWriteWoken;
    // Room, or an error that the next write reports.
  }
  return 0;
}
