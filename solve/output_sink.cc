/*
 * Gives the solver two places to put its output behind one interface. Standard output is written
 * straight through, and its finish has nothing to do. A file sink opens a ReplacingFile, writes
 * into it and commits it only in finish. A failure at any of the three steps abandons the file and
 * reports the path with the system's error text.
 */
#include "solve/output_sink.h"

#include "platform/replacing_file.h"
#include "platform/standard_descriptors.h"
#include "platform/system_error_text.h"
#include "platform/write_all.h"

namespace {

// A code that systemErrorText has no text for is shown as "error" and its number.
std::string errorText(int error) {
  const char* text = systemErrorText(error);
  return text != nullptr ? text : "error " + std::to_string(error);
}

class StandardOutput : public OutputSink {
 public:
  bool write(std::string_view bytes, std::string* error) override {
    if (const int e = writeAll(kStandardOutput, bytes.data(), bytes.size()); e != 0) {
      *error = "cannot write to standard output: " + errorText(e);
      return false;
    }
    return true;
  }
  bool finish(std::string*) override { return true; }
};

class FileOutput : public OutputSink {
 public:
  explicit FileOutput(std::string path) : path_(std::move(path)) {}
  bool open(std::string* error) {
    if (const int e = file_.open(path_); e != 0) return fail(e, error);
    return true;
  }
  bool write(std::string_view bytes, std::string* error) override {
    if (const int e = file_.write(bytes.data(), bytes.size()); e != 0) return fail(e, error);
    return true;
  }
  bool finish(std::string* error) override {
    if (const int e = file_.commit(); e != 0) return fail(e, error);
    return true;
  }

 private:
  // Every failure path goes through here, so the file is abandoned at the first error and the
  // message always names the path.
  bool fail(int e, std::string* error) {
    *error = "cannot write " + path_ + ": " + errorText(e);
    file_.abandon();
    return false;
  }
  std::string path_;
  ReplacingFile file_;
};

}  // namespace

std::unique_ptr<OutputSink> standardOutputSink() { return std::make_unique<StandardOutput>(); }

std::unique_ptr<OutputSink> replacingFileSink(const std::string& path, std::string* error) {
  auto sink = std::make_unique<FileOutput>(path);
  // A sink whose file cannot be opened is not returned; the caller gets null and the error.
  if (!sink->open(error)) return nullptr;
  return sink;
}
