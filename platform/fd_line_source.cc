/*
 * Reads lines from a descriptor it owns, through a 16384-byte buffer. fill refills the buffer only
 * when begin_ has reached end_, and readLine scans the unread bytes for a line feed, hands them to
 * LineCollector and moves begin_ past the feed. The bytes after a line stay in the buffer for the
 * next call.
 */
#include "platform/fd_line_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "diag/condition.h"
#include "platform/line_collector.h"

FdLineSource::FdLineSource(int fd, int unit, std::string fileName)
    : fd_(fd), unit_(unit), fileName_(std::move(fileName)) {}

FdLineSource::~FdLineSource() { close(); }

void FdLineSource::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Emptying the buffer makes the next readLine call fill, which returns false on the closed
  // descriptor, so it reads as the end of input.
  begin_ = end_ = 0;
}

bool FdLineSource::fill() {
  if (fd_ < 0) return false;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    raiseCondition({ConditionKind::kReadError, unit_, fileName_, true, errno});
  }
}

bool FdLineSource::readLine(char* buf, std::size_t keep, std::size_t* length) {
  LineCollector line(buf, keep);
  for (;;) {
    if (begin_ == end_ && !fill()) {
      if (!line.started()) return false;
      break;  // a last line without its line feed
    }
    const char* start = buffer_ + begin_;
    const std::size_t available = end_ - begin_;
    const char* feed = static_cast<const char*>(std::memchr(start, '\n', available));
    if (feed != nullptr) {
      const std::size_t n = static_cast<std::size_t>(feed - start);
      line.append(start, n);
      // The extra 1 steps over the line feed, so the next line starts after it.
      begin_ += n + 1;
      break;
    }
    line.append(start, available);
    begin_ = end_;
  }
  *length = line.keptLength();
  return true;
}
