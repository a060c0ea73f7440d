#include "platform/line_readers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/system_error_text.h"

namespace {

// Collects the bytes of one line, as they arrive from a descriptor, into
// the caller's buffer: both readers keep the same bytes of a line and drop
// the same carriage return through it.
class LineCollector {
 public:
  // buf must have room for keep bytes; it is written only up to keep.
  LineCollector(char* buf, std::size_t keep) : buf_(buf), keep_(keep) {}

  // Adds bytes of the line (never its line feed).
  void append(const char* bytes, std::size_t n) {
    if (n == 0) return;
    if (count_ < keep_) {
      const std::size_t room = keep_ - count_;
      std::memcpy(buf_ + count_, bytes, std::min(room, n));
    }
    count_ += n;
    last_ = bytes[n - 1];
  }

  // True once any byte of the line has arrived.
  bool started() const { return count_ > 0; }

  // The length of the line, less one carriage return at its end (the one
  // before the line feed, or the last byte of the source), cut to keep.
  // The bytes in buf are the line's own, since only the last byte can be
  // the dropped carriage return.
  std::size_t keptLength() const {
    const std::size_t length = last_ == '\r' ? count_ - 1 : count_;
    return std::min(length, keep_);
  }

 private:
  char* buf_;
  std::size_t keep_;
  std::size_t count_ = 0;  // bytes of the line so far, also those beyond keep
  char last_ = 0;
};

// Only a regular file reliably reads back the same bytes after lseek.
bool isSeekable(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lseek(fd, 0, SEEK_CUR) >= 0;
}

// read(2) with EINTR retried: the byte count, or -1 with *status filled.
ssize_t readSome(int fd, char* into, std::size_t size, Status* status) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0) return n;
    if (errno != EINTR) {
      *status = osErrorStatus("read", errno);
      return -1;
    }
  }
}

}  // namespace

bool ConsoleLineReader::readLine(char* buf, std::size_t keep, std::size_t* length,
                                 Status* status) {
  // Asked on every read: standard input may be anything, and checking costs
  // little next to the reads themselves.
  return isSeekable(fd_) ? readBlocks(buf, keep, length, status)
                         : readBytes(buf, keep, length, status);
}

bool ConsoleLineReader::readBytes(char* buf, std::size_t keep, std::size_t* length,
                                  Status* status) {
  LineCollector line(buf, keep);
  char c;
  for (;;) {
    const ssize_t n = readSome(fd_, &c, 1, status);
    if (n < 0) return false;
    if (n == 0) {
      if (!line.started()) return false;
      break;
    }
    if (c == '\n') break;
    line.append(&c, 1);
  }
  *length = line.keptLength();
  return true;
}

bool ConsoleLineReader::readBlocks(char* buf, std::size_t keep, std::size_t* length,
                                   Status* status) {
  LineCollector line(buf, keep);
  char block[4096];
  for (;;) {
    const ssize_t got = readSome(fd_, block, sizeof block, status);
    if (got < 0) return false;
    const std::size_t n = static_cast<std::size_t>(got);
    if (n == 0) {
      if (!line.started()) return false;
      break;
    }
    const char* feed = static_cast<const char*>(std::memchr(block, '\n', n));
    if (feed != nullptr) {
      const std::size_t used = static_cast<std::size_t>(feed - block);
      line.append(block, used);
      const off_t unread = static_cast<off_t>(n - used - 1);
      if (unread > 0 && lseek(fd_, -unread, SEEK_CUR) < 0) {
        *status = osErrorStatus("lseek", errno);
        return false;
      }
      break;
    }
    line.append(block, n);
  }
  *length = line.keptLength();
  return true;
}

void FileLineReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  begin_ = end_ = 0;
}

int FileLineReader::fill(Status* status) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
      return static_cast<int>(n);
    }
    if (n == 0) return 0;
    if (errno == EINTR) continue;
    *status = osErrorStatus("read", errno);
    return -1;
  }
}

bool FileLineReader::readLine(char* buf, std::size_t keep, std::size_t* length,
                              Status* status) {
  LineCollector line(buf, keep);
  for (;;) {
    if (begin_ == end_) {
      const int filled = fill(status);
      if (filled < 0) return false;
      if (filled == 0) {
        if (!line.started()) return false;
        break;  // a last line without its line feed
      }
    }
    const char* start = buffer_ + begin_;
    const std::size_t available = end_ - begin_;
    const char* feed = static_cast<const char*>(std::memchr(start, '\n', available));
    if (feed != nullptr) {
      const std::size_t n = static_cast<std::size_t>(feed - start);
      line.append(start, n);
      begin_ += n + 1;
      break;
    }
    line.append(start, available);
    begin_ = end_;
  }
  *length = line.keptLength();
  return true;
}
