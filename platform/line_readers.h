// Lines from a descriptor that others read too (standard input, shared by
// the console input and the default console input). A read never takes
// more than the line it returns, so the next reader, or a program that
// inherits the descriptor, finds the following line unread.
#ifndef PAWEDGE_PLATFORM_LINE_READERS_H_
#define PAWEDGE_PLATFORM_LINE_READERS_H_

#include <cstddef>

#include "platform/line_read.h"

class ConsoleLineReader {
 public:
  // fd: open for reading, not owned (it stays open after the reader).
  explicit ConsoleLineReader(int fd) : fd_(fd) {}

  // Reads the next line: the bytes up to, not including, the next line
  // feed; a carriage return directly before that line feed, or as the very
  // last byte of the input, is not part of the line. Stores the first
  // min(length, keep) bytes in buf and sets *length to that count; the rest
  // of the line is consumed and dropped. On kFailed, *error is the errno.
  LineRead readLine(char* buf, std::size_t keep, std::size_t* length, int* error);

 private:
  // A descriptor that can be repositioned is read a block at a time and
  // set back to just after the line; any other (a pipe, a terminal) one
  // byte at a time.
  LineRead readBlocks(char* buf, std::size_t keep, std::size_t* length, int* error);
  LineRead readBytes(char* buf, std::size_t keep, std::size_t* length, int* error);

  int fd_;
};

#endif  // PAWEDGE_PLATFORM_LINE_READERS_H_
