#include "tests/string_line_source.h"

#include <algorithm>

bool StringLineSource::readLine(char* buf, std::size_t keep,
                                std::size_t* length, Status* /*status*/) {
  largestKeep_ = std::max(largestKeep_, keep);
  if (position_ >= text_.size()) return false;
  const std::size_t lineFeed = text_.find('\n', position_);
  std::size_t end = lineFeed == std::string_view::npos ? text_.size() : lineFeed;
  const std::size_t next =
      lineFeed == std::string_view::npos ? text_.size() : lineFeed + 1;
  // One carriage return before the line feed, or as the last byte of the
  // text, belongs to the line end.
  if (end > position_ && text_[end - 1] == '\r') --end;
  const std::size_t kept = std::min(end - position_, keep);
  std::copy_n(text_.data() + position_, kept, buf);
  *length = kept;
  position_ = next;
  ++linesRead_;
  return true;
}
