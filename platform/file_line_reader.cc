/*
 * Reads lines from the owned descriptor through a fixed buffer. readLine scans the unread span for
 * a line feed and hands each piece to a LineCollector. It calls fill only when the span is empty,
 * so bytes after a line stay buffered for the next call.
 */
#include "platform/file_line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/line_collector.h"

void FileLineReader::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Emptying the span sends the next readLine to fill, which sees fd_ < 0 and reports the end.
  begin_ = end_ = 0;
}

LineRead FileLineReader::fill(int* error) {
  if (fd_ < 0) return LineRead::kEnd;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
      return LineRead::kLine;
    }
    if (n == 0) return LineRead::kEnd;
    // A read interrupted by a signal is simply retried.
    if (errno == EINTR) continue;
    *error = errno;
    return LineRead::kFailed;
  }
}

LineRead FileLineReader::readLine(char* buf, std::size_t keep, std::size_t* length,
                                  int* error) {
  LineCollector line(buf, keep);
  for (;;) {
    if (begin_ == end_) {
      const LineRead filled = fill(error);
      if (filled == LineRead::kFailed) return filled;
      if (filled == LineRead::kEnd) {
        if (!line.started()) return LineRead::kEnd;
        break;  // a last line without its line feed
      }
    }
    const char* start = buffer_ + begin_;
    const std::size_t available = end_ - begin_;
    const char* feed = static_cast<const char*>(std::memchr(start, '\n', available));
    if (feed != nullptr) {
      const std::size_t n = static_cast<std::size_t>(feed - start);
      line.append(start, n);
      // The extra 1 consumes the line feed, which is not part of the line.
      begin_ += n + 1;
      break;
    }
    line.append(start, available);
    begin_ = end_;
  }
  *length = line.keptLength();
  return LineRead::kLine;
}
