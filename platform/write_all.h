// Writing a record's bytes with one write(2), finishing it when the
// platform takes only part of it.
#ifndef PAWEDGE_PLATFORM_WRITE_ALL_H_
#define PAWEDGE_PLATFORM_WRITE_ALL_H_

#include <cstddef>

// Writes all size bytes of data to fd, retrying after EINTR and after a
// partial write. Returns 0, or the errno of the failed write (EIO for a
// write that took nothing without saying why).
int writeAll(int fd, const char* data, std::size_t size);

#endif  // PAWEDGE_PLATFORM_WRITE_ALL_H_
