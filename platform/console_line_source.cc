/*
 * Reads one line per call from a descriptor shared with other readers, never moving the descriptor
 * past that line's line feed. On each call, readLine picks a block read with a seek back over
 * whatever follows the line, or else single-byte reads where seeking is not possible. Both ways
 * hand the bytes to LineCollector, which keeps at most keep of them, and a failed read or seek
 * raises a read-error condition.
 */
#include "platform/console_line_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "diag/condition.h"
#include "platform/line_collector.h"

namespace {

// Only a regular file reliably reads back the same bytes after lseek.
bool isSeekable(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lseek(fd, 0, SEEK_CUR) >= 0;
}

}  // namespace

ConsoleLineSource::ConsoleLineSource(int fd, int unit, std::string fileName)
    : fd_(fd), unit_(unit), fileName_(std::move(fileName)) {}

std::size_t ConsoleLineSource::readSome(char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, into, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) raiseCondition({ConditionKind::kReadError, unit_, fileName_, true, errno});
  }
}

bool ConsoleLineSource::readLine(char* buf, std::size_t keep, std::size_t* length) {
  // Asked on every read: standard input may be anything, and checking costs
  // little next to the reads themselves.
  return isSeekable(fd_) ? readBlocks(buf, keep, length) : readBytes(buf, keep, length);
}

bool ConsoleLineSource::readBytes(char* buf, std::size_t keep, std::size_t* length) {
  LineCollector line(buf, keep);
  char c;
  for (;;) {
    if (readSome(&c, 1) == 0) {
      // End of input before any byte means there is no line; after some bytes, the last line is
      // returned without its line feed.
      if (!line.started()) return false;
      break;
    }
    if (c == '\n') break;
    line.append(&c, 1);
  }
  *length = line.keptLength();
  return true;
}

bool ConsoleLineSource::readBlocks(char* buf, std::size_t keep, std::size_t* length) {
  LineCollector line(buf, keep);
  char block[4096];
  for (;;) {
    const std::size_t n = readSome(block, sizeof block);
    if (n == 0) {
      if (!line.started()) return false;
      break;
    }
    const char* feed = static_cast<const char*>(std::memchr(block, '\n', n));
    if (feed != nullptr) {
      const std::size_t used = static_cast<std::size_t>(feed - block);
      line.append(block, used);
      // For example, with 4096 bytes read and the line feed at offset 9, 4096 - 9 - 1 = 4086 bytes
      // follow the line, and the seek moves back by that many to just after the feed.
      const off_t unread = static_cast<off_t>(n - used - 1);
      if (unread > 0 && lseek(fd_, -unread, SEEK_CUR) < 0) {
        raiseCondition({ConditionKind::kReadError, unit_, fileName_, true, errno});
      }
      break;
    }
    line.append(block, n);
  }
  *length = line.keptLength();
  return true;
}
