#include "platform/output_sink.h"

#include "platform/atomic_output.h"
#include "platform/standard_descriptors.h"
#include "platform/system_error_text.h"
#include "platform/write_all.h"

namespace {

class StandardOutput : public OutputSink {
 public:
  bool write(std::string_view bytes, Status* status) override {
    if (Status written; !writeAll(kStandardOutput, bytes.data(), bytes.size(), &written)) {
      *status = osErrorStatus("cannot write to standard output", written.osError());
      return false;
    }
    return true;
  }
  bool finish(Status*) override { return true; }
  bool writesShowAtOnce() const override { return true; }
};

// The file appears whole or not at all (platform/atomic_output.h).
class FileOutput : public OutputSink {
 public:
  explicit FileOutput(std::string path) : path_(std::move(path)) {}
  bool open(Status* status) { return file_.open(path_, &reason_) || fail(status); }
  bool write(std::string_view bytes, Status* status) override {
    return file_.append(bytes, &reason_) || fail(status);
  }
  bool finish(Status* status) override { return file_.commit(&reason_) || fail(status); }
  bool writesShowAtOnce() const override { return file_.writtenStraight(); }

 private:
  // The output file's failure, whatever step of writing it met.
  bool fail(Status* status) {
    *status = Status::FileError(FailureKind::kWrite, path_, reason_.osError(), reason_.message());
    return false;
  }
  std::string path_;
  Status reason_;
  AtomicOutput file_;
};

}  // namespace

std::unique_ptr<OutputSink> standardOutputSink() { return std::make_unique<StandardOutput>(); }

std::unique_ptr<OutputSink> atomicFileSink(const std::string& path, Status* status) {
  auto sink = std::make_unique<FileOutput>(path);
  if (!sink->open(status)) return nullptr;
  return sink;
}

bool PiecedOutput::open(const std::string& path, Status* status) {
  sink_ = path.empty() ? standardOutputSink() : atomicFileSink(path, status);
  name_ = path.empty() ? "standard output" : path;
  return sink_ != nullptr;
}

// After a failure the rows are dropped, so that a run that goes on
// reading keeps its memory flat.
bool PiecedOutput::flush() {
  if (ok() && !buffer_.empty()) {
    handedOn_ = true;
    sink_->write(buffer_, &failure_);  // fills failure_ only when it fails
  }
  buffer_.clear();
  return ok();
}

std::string PiecedOutput::abandon() {
  buffer_.clear();
  const bool shows = handedOn_ && sink_->writesShowAtOnce();
  sink_.reset();  // a file under a temporary name is removed
  return shows ? name_ + " is cut short" : "nothing is written to " + name_;
}

bool PiecedOutput::finish() { return flush() && sink_->finish(&failure_); }
