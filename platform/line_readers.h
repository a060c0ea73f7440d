// Lines from descriptors, read by two readers that give the same lines from
// the same bytes: the bytes up to, not including, the next line feed; a
// carriage return directly before that line feed, or as the very last byte
// of the input, is not part of the line. Each reader stores the first
// min(length, keep) bytes of a line in the caller's buffer and consumes and
// drops the rest.
//
// ConsoleLineReader reads a descriptor that others read too (standard
// input, shared by the console input and the default console input): a
// read never takes more than the line it returns, so the next reader, or a
// program that inherits the descriptor, finds the following line unread.
// FileLineReader reads a descriptor that nobody else reads (an input file)
// through a buffer; it owns the descriptor and closes it.
#ifndef PAWEDGE_PLATFORM_LINE_READERS_H_
#define PAWEDGE_PLATFORM_LINE_READERS_H_

#include <cstddef>

#include "status/status.h"

class ConsoleLineReader {
 public:
  // fd: open for reading, not owned (it stays open after the reader).
  explicit ConsoleLineReader(int fd) : fd_(fd) {}

  // Reads the next line: the bytes up to, not including, the next line
  // feed; a carriage return directly before that line feed, or as the very
  // last byte of the input, is not part of the line. Stores the first
  // min(length, keep) bytes in buf and sets *length to that count; the rest
  // of the line is consumed and dropped.
  //
  // Returns true for a line. Returns false at the end of input (no byte
  // was left when the line was asked for), leaving *status as it was, and
  // when a read fails, filling *status with the failing call and its errno.
  bool readLine(char* buf, std::size_t keep, std::size_t* length, Status* status);

 private:
  // A descriptor that can be repositioned is read a block at a time and
  // set back to just after the line; any other (a pipe, a terminal) one
  // byte at a time.
  bool readBlocks(char* buf, std::size_t keep, std::size_t* length, Status* status);
  bool readBytes(char* buf, std::size_t keep, std::size_t* length, Status* status);

  int fd_;
};

class FileLineReader {
 public:
  // fd: open for reading; from now on owned by this reader. Reading starts
  // at the descriptor's current position.
  explicit FileLineReader(int fd) : fd_(fd) {}
  ~FileLineReader() { close(); }
  FileLineReader(const FileLineReader&) = delete;
  FileLineReader& operator=(const FileLineReader&) = delete;

  // As ConsoleLineReader::readLine, except that bytes after the line may
  // have been read into the buffer already.
  bool readLine(char* buf, std::size_t keep, std::size_t* length, Status* status);

  int fd() const { return fd_; }

  // Closes the descriptor now; a later readLine finds the end of input.
  void close();

 private:
  // Refills the buffer: the count of bytes that arrived, 0 at the end of
  // input, or -1 with *status filled when the read failed.
  int fill(Status* status);

  int fd_;
  std::size_t begin_ = 0;  // unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  char buffer_[16384];
};

#endif  // PAWEDGE_PLATFORM_LINE_READERS_H_
