// Where a companion tool's output goes, a piece at a time: standard output,
// or a file written under a temporary name and renamed at the end, so
// that a run that fails or is interrupted never leaves a file that looks
// complete.
#ifndef PAWEDGE_PLATFORM_OUTPUT_SINK_H_
#define PAWEDGE_PLATFORM_OUTPUT_SINK_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "status/status.h"

// A failure fills a Status with the errno and the system's text: a write
// failure of PATH (userMessage: "cannot write PATH: ..."), or one whose
// what() is "cannot write to standard output".
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Each returns true, or false with *status.
  virtual bool write(std::string_view bytes, Status* status) = 0;
  // After the last write: the output is complete.
  virtual bool finish(Status* status) = 0;
  // What write() hands on is seen before finish(): standard output, or a
  // FIFO or device written straight. Destroying any other sink before
  // finish() leaves no trace of it.
  virtual bool writesShowAtOnce() const = 0;
};

std::unique_ptr<OutputSink> standardOutputSink();

// Null with *status when the temporary file cannot be created. A sink
// destroyed before finish() removes its temporary file.
std::unique_ptr<OutputSink> atomicFileSink(const std::string& path, Status* status);

// A companion's whole output: gathered in a buffer and handed to its sink
// a piece (64 KiB) at a time, so that memory stays flat however many rows
// are written. The first failed write is kept and stops every later one.
class PiecedOutput {
 public:
  // Standard output when path is empty, else the file of path, written
  // whole or not at all. False with *status when the file cannot be
  // started. Call once, before anything else.
  bool open(const std::string& path, Status* status);
  // Where the rows are appended; lives as long as the object.
  std::string* buffer() { return &buffer_; }
  // Hands the buffer on once it holds a piece. False once a write failed.
  bool flushIfFull() { return buffer_.size() < kPiece ? ok() : flush(); }
  bool ok() const { return failure_.ok(); }
  // The first failure, as the tool's line (see OutputSink).
  const Status& failure() const { return failure_; }
  // Hands on what is left and completes the output; false with failure().
  bool finish();
  // Gives the output up when the run fails after it began (an input that
  // changed while it was read): the buffer is dropped and a file is not
  // put in place, so that an earlier file of its name stays as it was.
  // Pieces already handed on to standard output (or a FIFO) stay there.
  // Returns what became of the output, in the tool's words: "nothing is
  // written to NAME" or "NAME is cut short" (NAME: standard output or the
  // file's name). Nothing may be called after it.
  std::string abandon();

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 16;
  bool flush();

  std::unique_ptr<OutputSink> sink_;
  std::string name_;  // "standard output", or the file's name
  std::string buffer_;
  bool handedOn_ = false;  // some bytes went to the sink
  Status failure_;
};

#endif  // PAWEDGE_PLATFORM_OUTPUT_SINK_H_
