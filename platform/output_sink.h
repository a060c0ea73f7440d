// Where a companion tool's output goes, a piece at a time: standard output,
// or a file written under a temporary name and renamed at the end, so
// that a run that fails or is interrupted never leaves a file that looks
// complete.
#ifndef PAWEDGE_PLATFORM_OUTPUT_SINK_H_
#define PAWEDGE_PLATFORM_OUTPUT_SINK_H_

#include <memory>
#include <string>
#include <string_view>

#include "status/status.h"

// A failure fills a Status whose what() is what was being done, as the
// tools say it ("cannot write PATH", "cannot write to standard output"),
// with the errno and the system's text: its ToString() is the tool's
// one-line message.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // Each returns true, or false with *status.
  virtual bool write(std::string_view bytes, Status* status) = 0;
  // After the last write: the output is complete.
  virtual bool finish(Status* status) = 0;
};

std::unique_ptr<OutputSink> standardOutputSink();

// Null with *status when the temporary file cannot be created. A sink
// destroyed before finish() removes its temporary file.
std::unique_ptr<OutputSink> atomicFileSink(const std::string& path, Status* status);

#endif  // PAWEDGE_PLATFORM_OUTPUT_SINK_H_
