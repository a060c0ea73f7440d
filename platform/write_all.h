// Writing a record's bytes with one write(2), finishing it when the
// platform takes only part of it.
#ifndef PAWEDGE_PLATFORM_WRITE_ALL_H_
#define PAWEDGE_PLATFORM_WRITE_ALL_H_

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>

#include "status/status.h"

// The rest of writeAll after a first write(2) of size > 0 bytes that
// returned `written` instead of size: retries after EINTR, continues after
// a partial write. A null status drops the failure and allocates nothing.
bool finishWriteAll(int fd, const char* data, std::size_t size, ssize_t written,
                    Status* status);

// Writes all size bytes of data to fd, retrying after EINTR and after a
// partial write. Returns true, or false with *status filled ("write" and
// the errno of the failed write; EIO for a write that took nothing without
// saying why). Success touches no Status and allocates nothing. Inline, so
// that the write(2) of a record returns straight into the record's writer:
// a return taken after a system call is a mispredicted branch, once per
// record.
//
// The system call is made through syscall(2): write(2)'s wrapper, in a
// process with a second thread (the signal thread), switches thread
// cancellation on and off around every call, which the program never uses.
inline bool writeAll(int fd, const char* data, std::size_t size, Status* status) {
  if (size == 0) return true;  // no write(2) at all
  const ssize_t written = ::syscall(SYS_write, fd, data, size);
  if (written == static_cast<ssize_t>(size)) return true;
  return finishWriteAll(fd, data, size, written, status);
}

// As writeAll, for text that has nowhere left to report a failed write (a
// diagnostic, the out-of-memory line): a failure is dropped, and nothing is
// allocated even then.
inline void writeAllDroppingFailure(int fd, const char* data, std::size_t size) {
  if (size == 0) return;
  const ssize_t written = ::syscall(SYS_write, fd, data, size);
  if (written != static_cast<ssize_t>(size)) finishWriteAll(fd, data, size, written, nullptr);
}

// Writes all size bytes of data to fd, a descriptor in non-blocking mode
// whose reader may stall (a FIFO, a terminal): while fd takes nothing more,
// waits in poll(2) for room or for the wake descriptor of
// platform/process_ending.h. Returns true when every byte was written.
// Returns false in two cases: a write or the wait failed, and *status says
// how ("write" or "poll" and the errno); or the process is ending and the
// wake descriptor ended the wait, which is no failure: *status is left as
// it was, and an unknown part of the bytes has been written.
bool writeAllOrWake(int fd, const char* data, std::size_t size, Status* status);

#endif  // PAWEDGE_PLATFORM_WRITE_ALL_H_
