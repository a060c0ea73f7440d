#include "platform/output_sink.h"

#include "platform/atomic_output.h"
#include "platform/standard_descriptors.h"
#include "platform/system_error_text.h"
#include "platform/write_all.h"

namespace {

class StandardOutput : public OutputSink {
 public:
  bool write(std::string_view bytes, std::string* error) override {
    if (Status status; !writeAll(kStandardOutput, bytes.data(), bytes.size(), &status)) {
      *error = "cannot write to standard output: " + status.message();
      return false;
    }
    return true;
  }
  bool finish(std::string*) override { return true; }
};

// The file appears whole or not at all (platform/atomic_output.h).
class FileOutput : public OutputSink {
 public:
  explicit FileOutput(std::string path) : path_(std::move(path)) {}
  bool open(std::string* error) { return file_.open(path_, &reason_) || fail(error); }
  bool write(std::string_view bytes, std::string* error) override {
    return file_.append(bytes, &reason_) || fail(error);
  }
  bool finish(std::string* error) override { return file_.commit(&reason_) || fail(error); }

 private:
  bool fail(std::string* error) {
    *error = "cannot write " + reason_.ToString();
    return false;
  }
  std::string path_;
  Status reason_;
  AtomicOutput file_;
};

}  // namespace

std::unique_ptr<OutputSink> standardOutputSink() { return std::make_unique<StandardOutput>(); }

std::unique_ptr<OutputSink> atomicFileSink(const std::string& path, std::string* error) {
  auto sink = std::make_unique<FileOutput>(path);
  if (!sink->open(error)) return nullptr;
  return sink;
}
