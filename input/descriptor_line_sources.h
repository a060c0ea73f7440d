// The line sources of the program's channels: a platform reader of a
// descriptor, named by the channel's unit and file name. A failed read
// raises error-during-read, with its errno, on that channel.
#ifndef PAWEDGE_INPUT_DESCRIPTOR_LINE_SOURCES_H_
#define PAWEDGE_INPUT_DESCRIPTOR_LINE_SOURCES_H_

#include <cstddef>
#include <string>
#include <utility>

#include "input/line_source.h"
#include "platform/line_readers.h"

// Standard input, or another descriptor shared with other readers: takes
// no byte beyond the line it returns.
class ConsoleLineSource final : public LineSource {
 public:
  // fd: open for reading, not owned.
  ConsoleLineSource(int fd, int unit, std::string fileName)
      : reader_(fd), unit_(unit), fileName_(std::move(fileName)) {}

  bool readLine(char* buf, std::size_t keep, std::size_t* length, Status* status) override;
  int unit() const override { return unit_; }
  const std::string& fileName() const override { return fileName_; }

 private:
  ConsoleLineReader reader_;
  int unit_;
  std::string fileName_;
};

// A file that nobody else reads, through a buffer; owns the descriptor.
class FileLineSource final : public LineSource {
 public:
  // fd: open for reading; from now on owned by this source.
  FileLineSource(int fd, int unit, std::string fileName)
      : reader_(fd), unit_(unit), fileName_(std::move(fileName)) {}

  bool readLine(char* buf, std::size_t keep, std::size_t* length, Status* status) override;
  int unit() const override { return unit_; }
  const std::string& fileName() const override { return fileName_; }

  int fd() const { return reader_.fd(); }

 private:
  FileLineReader reader_;
  int unit_;
  std::string fileName_;
};

#endif  // PAWEDGE_INPUT_DESCRIPTOR_LINE_SOURCES_H_
