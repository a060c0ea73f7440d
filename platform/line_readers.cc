#include "platform/line_readers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/line_collector.h"

namespace {

// Only a regular file reliably reads back the same bytes after lseek.
bool isSeekable(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lseek(fd, 0, SEEK_CUR) >= 0;
}

// read(2) with EINTR retried: the byte count, or -1 with *error set.
ssize_t readSome(int fd, char* into, std::size_t size, int* error) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0) return n;
    if (errno != EINTR) {
      *error = errno;
      return -1;
    }
  }
}

}  // namespace

LineRead ConsoleLineReader::readLine(char* buf, std::size_t keep, std::size_t* length,
                                     int* error) {
  // Asked on every read: standard input may be anything, and checking costs
  // little next to the reads themselves.
  return isSeekable(fd_) ? readBlocks(buf, keep, length, error)
                         : readBytes(buf, keep, length, error);
}

LineRead ConsoleLineReader::readBytes(char* buf, std::size_t keep, std::size_t* length,
                                      int* error) {
  LineCollector line(buf, keep);
  char c;
  for (;;) {
    const ssize_t n = readSome(fd_, &c, 1, error);
    if (n < 0) return LineRead::kFailed;
    if (n == 0) {
      if (!line.started()) return LineRead::kEnd;
      break;
    }
    if (c == '\n') break;
    line.append(&c, 1);
  }
  *length = line.keptLength();
  return LineRead::kLine;
}

LineRead ConsoleLineReader::readBlocks(char* buf, std::size_t keep, std::size_t* length,
                                       int* error) {
  LineCollector line(buf, keep);
  char block[4096];
  for (;;) {
    const ssize_t got = readSome(fd_, block, sizeof block, error);
    if (got < 0) return LineRead::kFailed;
    const std::size_t n = static_cast<std::size_t>(got);
    if (n == 0) {
      if (!line.started()) return LineRead::kEnd;
      break;
    }
    const char* feed = static_cast<const char*>(std::memchr(block, '\n', n));
    if (feed != nullptr) {
      const std::size_t used = static_cast<std::size_t>(feed - block);
      line.append(block, used);
      const off_t unread = static_cast<off_t>(n - used - 1);
      if (unread > 0 && lseek(fd_, -unread, SEEK_CUR) < 0) {
        *error = errno;
        return LineRead::kFailed;
      }
      break;
    }
    line.append(block, n);
  }
  *length = line.keptLength();
  return LineRead::kLine;
}
