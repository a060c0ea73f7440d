// Writing a record's bytes with one write(2), finishing it when the
// platform takes only part of it.
#ifndef PAWEDGE_PLATFORM_WRITE_ALL_H_
#define PAWEDGE_PLATFORM_WRITE_ALL_H_

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

// The rest of writeAll after a first write(2) of size > 0 bytes that
// returned `written` instead of size: retries after EINTR, continues after
// a partial write.
int finishWriteAll(int fd, const char* data, std::size_t size, ssize_t written);

// Writes all size bytes of data to fd, retrying after EINTR and after a
// partial write. Returns 0, or the errno of the failed write (EIO for a
// write that took nothing without saying why). Inline, so that the write(2)
// of a record returns straight into the record's writer: a return taken
// after a system call is a mispredicted branch, once per record.
//
// The system call is made through syscall(2): write(2)'s wrapper, in a
// process with a second thread (the signal thread), switches thread
// cancellation on and off around every call, which the program never uses.
inline int writeAll(int fd, const char* data, std::size_t size) {
  if (size == 0) return 0;  // no write(2) at all
  const ssize_t written = ::syscall(SYS_write, fd, data, size);
  if (written == static_cast<ssize_t>(size)) return 0;
  return finishWriteAll(fd, data, size, written);
}

// What writeAllOrWake returns when the wake descriptor ended its wait.
inline constexpr int kWriteWoken = -1;

// Writes all size bytes of data to fd, a descriptor in non-blocking mode
// whose reader may stall (a FIFO, a terminal): while fd takes nothing more,
// waits in poll(2) for room or for the wake descriptor of
// platform/process_ending.h. Returns 0, the errno of a failed write, or
// kWriteWoken when the process is ending; then an unknown part of the bytes
// has been written.
int writeAllOrWake(int fd, const char* data, std::size_t size);

#endif  // PAWEDGE_PLATFORM_WRITE_ALL_H_
