/*
 * Writes a whole buffer across short writes. finishWriteAll carries on from a first write whose
 * result the caller already holds. writeAllOrWake, for a non-blocking descriptor, waits in poll on
 * the descriptor and on the wake descriptor, and gives up once woken. Failures go through failed,
 * which fills status only when one is given.
 */
#include "platform/write_all.h"

#include <poll.h>

#include <cerrno>

#include "platform/process_ending.h"
#include "platform/system_error_text.h"

namespace {

// Fills *status, when there is one, with the failed call and its errno.
bool failed(const char* call, int error, Status* status) {
  if (status != nullptr) *status = osErrorStatus(call, error);
  return false;
}

}  // namespace

// written is the result of the caller's first write: with size 10 and written 4, data moves on by
// 4 and the loop writes the remaining 6.
bool finishWriteAll(int fd, const char* data, std::size_t size, ssize_t written,
                    Status* status) {
  for (;;) {
    if (written < 0) {
      if (errno != EINTR) return failed("write", errno, status);
    } else if (written == 0) {
      // A write that takes no bytes while some are left would loop for ever, so it is taken as
      // EIO.
      return failed("write", EIO, status);
    } else {
      data += written;
      size -= static_cast<std::size_t>(written);
      if (size == 0) return true;
    }
    written = ::write(fd, data, size);
  }
}

bool writeAllOrWake(int fd, const char* data, std::size_t size, Status* status) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written > 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
      continue;
    }
    if (written == 0) return failed("write", EIO, status);
    if (errno == EINTR) continue;
    // EAGAIN means that a non-blocking descriptor has no room yet; any other errno is a failure.
    if (errno != EAGAIN && errno != EWOULDBLOCK) return failed("write", errno, status);
    pollfd waits[2] = {{fd, POLLOUT, 0}, {wakeDescriptor(), POLLIN, 0}};
    // When there is no wake descriptor (-1), poll waits only on fd and cannot be woken.
    const nfds_t count = waits[1].fd >= 0 ? 2 : 1;
    if (::poll(waits, count, -1) < 0 && errno != EINTR) return failed("poll", errno, status);
    // The wake descriptor stays readable once signalled, so every later wait gives up at once too.
    if (count == 2 && (waits[1].revents & POLLIN) != 0) return false;  // woken: no failure
    // Room, or an error that the next write reports.
  }
  return true;
}
