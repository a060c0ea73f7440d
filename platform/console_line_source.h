// Lines from a descriptor that other channels read too (standard input,
// shared by the console input and the default console input). A read never
// takes more than the line it returns, so the next reader, or a program
// that inherits the descriptor, finds the following line unread.
#ifndef PAWEDGE_PLATFORM_CONSOLE_LINE_SOURCE_H_
#define PAWEDGE_PLATFORM_CONSOLE_LINE_SOURCE_H_

#include <cstddef>
#include <string>

#include "input/line_source.h"

class ConsoleLineSource : public LineSource {
 public:
  // fd: open for reading, not owned (it stays open after the source).
  ConsoleLineSource(int fd, int unit, std::string fileName);

  // A failed read raises error-during-read with its errno on unit() and
  // fileName().
  bool readLine(char* buf, std::size_t keep, std::size_t* length) override;
  int unit() const override { return unit_; }
  const std::string& fileName() const override { return fileName_; }

 private:
  // A descriptor that can be repositioned is read a block at a time and
  // set back to just after the line; any other (a pipe, a terminal) one
  // byte at a time.
  bool readBlocks(char* buf, std::size_t keep, std::size_t* length);
  bool readBytes(char* buf, std::size_t keep, std::size_t* length);
  // read(2) with EINTR retried; raises on failure.
  std::size_t readSome(char* into, std::size_t size);

  int fd_;
  int unit_;
  std::string fileName_;
};

#endif  // PAWEDGE_PLATFORM_CONSOLE_LINE_SOURCE_H_
