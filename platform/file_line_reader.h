// Lines from a descriptor that nobody else reads (an input file), read
// through a buffer. The reader owns the descriptor and closes it.
#ifndef PAWEDGE_PLATFORM_FILE_LINE_READER_H_
#define PAWEDGE_PLATFORM_FILE_LINE_READER_H_

#include <cstddef>

#include "platform/line_read.h"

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
  LineRead readLine(char* buf, std::size_t keep, std::size_t* length, int* error);

  int fd() const { return fd_; }

  // Closes the descriptor now; a later readLine finds the end of input.
  void close();

 private:
  // Refills the buffer: kLine when bytes arrived.
  LineRead fill(int* error);

  int fd_;
  std::size_t begin_ = 0;  // unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  char buffer_[16384];
};

#endif  // PAWEDGE_PLATFORM_FILE_LINE_READER_H_
