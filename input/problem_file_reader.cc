#include "input/problem_file_reader.h"

#include <cstring>

#include "input/problem_fields.h"
#include "input/problem_line.h"
#include "input/readers.h"
#include "input/descriptor_line_sources.h"
#include "platform/file_open.h"
#include "platform/system_error_text.h"

namespace {

[[noreturn]] void throwCondition(const Condition& condition) { throw RaisedCondition{condition}; }

std::string errorText(int error) {
  const char* text = systemErrorText(error);
  return text != nullptr ? text : "error " + std::to_string(error);
}

}  // namespace

void installConditionThrower() { setConditionHandler(throwCondition); }

// Counts the lines it hands on and keeps a copy of the last one, so that a
// conversion error can be traced to its line and field.
class ProblemFileReader::CountingSource : public LineSource {
 public:
  CountingSource(int fd, const std::string& name) : file_(fd, kInputFileUnit, name) {}

  bool readLine(char* buf, std::size_t keep, std::size_t* length) override {
    if (!file_.readLine(buf, keep, length)) return false;
    ++lines_;
    last_.assign(buf, *length);
    return true;
  }
  int unit() const override { return file_.unit(); }
  const std::string& fileName() const override { return file_.fileName(); }

  int lines() const { return lines_; }
  const std::string& lastLine() const { return last_; }

 private:
  FileLineSource file_;
  int lines_ = 0;
  std::string last_;  // as much of the last line as its reader kept
};

ProblemFileReader::ProblemFileReader() = default;
ProblemFileReader::~ProblemFileReader() = default;

bool ProblemFileReader::open(const std::string& path, std::string* error) {
  int openError = 0;
  const int fd = openForReading(path, &openError);
  if (fd < 0) {
    *error = "cannot open " + path + ": " + errorText(openError);
    return false;
  }
  path_ = path;
  source_ = std::make_unique<CountingSource>(fd, path);
  return true;
}

ProblemFileReader::Status ProblemFileReader::next(ProblemInput* problem, std::string* error) {
  try {
    skipSeparatorLine(*source_);
    return readFileProblem(*source_, problem) ? Status::kProblem : Status::kEnd;
  } catch (const RaisedCondition& raised) {
    const Condition& c = raised.condition;
    const int lines = source_->lines();
    switch (c.kind) {
      case ConditionKind::kEndOfFile:
        // Only the separator read raises it; the problem read returns false.
        *error = lines == 0 ? path_ + ": the file is empty"
                            : path_ + ": the file ends after line " + std::to_string(lines) +
                                  " without its final separator line";
        break;
      case ConditionKind::kInputConversion: {
        int field = 0;
        ProblemInput unused;
        parseProblemLine(source_->lastLine(), FileLayout, &unused, &field);
        *error = path_ + ", line " + std::to_string(lines) + ": ";
        *error += field >= 1 && field <= kProblemFieldCount
                      ? "field " + std::to_string(field) + " (" + kProblemFields[field - 1].name +
                            ") is not a number"
                      : std::string("a field is not a number");
        break;
      }
      default:  // a failed read, on the line after the last one read
        *error = path_ + ", line " + std::to_string(lines + 1) + ": cannot read: " +
                 (c.hasOsError ? errorText(c.osError) : "read error");
        break;
    }
    return Status::kFailed;
  }
}
