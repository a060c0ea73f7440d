// Lines from a descriptor that nobody else reads (an input file), read
// through a buffer. The source owns the descriptor and closes it.
#ifndef PAWEDGE_PLATFORM_FD_LINE_SOURCE_H_
#define PAWEDGE_PLATFORM_FD_LINE_SOURCE_H_

#include <cstddef>
#include <string>

#include "input/line_source.h"

class FdLineSource : public LineSource {
 public:
  // fd: open for reading; from now on owned by this source. Reading starts
  // at the descriptor's current position.
  FdLineSource(int fd, int unit, std::string fileName);
  ~FdLineSource();
  FdLineSource(const FdLineSource&) = delete;
  FdLineSource& operator=(const FdLineSource&) = delete;

  // A failed read raises error-during-read with its errno on unit() and
  // fileName().
  bool readLine(char* buf, std::size_t keep, std::size_t* length) override;
  int unit() const override { return unit_; }
  const std::string& fileName() const override { return fileName_; }

  int fd() const { return fd_; }

  // Closes the descriptor now; a later readLine finds the end of input.
  void close();

 private:
  // Refills the buffer; false at the end of input.
  bool fill();

  int fd_;
  int unit_;
  std::string fileName_;
  std::size_t begin_ = 0;  // unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  char buffer_[16384];
};

#endif  // PAWEDGE_PLATFORM_FD_LINE_SOURCE_H_
