// A file read in blocks of bytes, for a reader that makes its own lines of
// any length. The reader owns the descriptor and closes it.
#ifndef PAWEDGE_PLATFORM_BLOCK_READER_H_
#define PAWEDGE_PLATFORM_BLOCK_READER_H_

#include <cstddef>
#include <string>

#include "status/status.h"

class BlockReader {
 public:
  BlockReader() = default;
  ~BlockReader() { close(); }
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  // Opens path for reading. Returns false with *status (the path, the
  // errno and its text) when it cannot be opened.
  bool open(const std::string& path, Status* status);

  // Reads up to size bytes into buf; *got is 0 at the end of the file.
  // Retries after EINTR. Returns false with *status (the path, the errno
  // and its text) when the read fails.
  bool read(char* buf, std::size_t size, std::size_t* got, Status* status);

  // The open file is a regular file (it can be read again from its start).
  bool regular() const { return regular_; }

  void close();

 private:
  int fd_ = -1;
  bool regular_ = false;
  std::string path_;  // the name given to open(), which a failure names
};

#endif  // PAWEDGE_PLATFORM_BLOCK_READER_H_
