// Where a companion tool's output goes, a piece at a time: standard output,
// or a file written under a temporary name and renamed at the end, so
// that a run that fails or is interrupted never leaves a file that looks
// complete.
#ifndef PAWEDGE_PLATFORM_OUTPUT_SINK_H_
#define PAWEDGE_PLATFORM_OUTPUT_SINK_H_

#include <memory>
#include <string>
#include <string_view>

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Each returns true, or false with a one-line *error.
  virtual bool write(std::string_view bytes, std::string* error) = 0;
  // After the last write: the output is complete.
  virtual bool finish(std::string* error) = 0;
};

std::unique_ptr<OutputSink> standardOutputSink();

// Null with *error when the temporary file cannot be created. A sink
// destroyed before finish() removes its temporary file.
std::unique_ptr<OutputSink> atomicFileSink(const std::string& path, std::string* error);

#endif  // PAWEDGE_PLATFORM_OUTPUT_SINK_H_
