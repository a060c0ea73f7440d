// Collects the bytes of one line, as they arrive from a source, into the
// caller's buffer. Shared by the line sources so that they all keep the
// same bytes of a line and drop the same carriage return.
#ifndef PAWEDGE_PLATFORM_LINE_COLLECTOR_H_
#define PAWEDGE_PLATFORM_LINE_COLLECTOR_H_

#include <algorithm>
#include <cstddef>
#include <cstring>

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

#endif  // PAWEDGE_PLATFORM_LINE_COLLECTOR_H_
