#include "input/problem_file_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "input/problem_fields.h"
#include "input/problem_line.h"
#include "input/readers.h"
#include "input/descriptor_line_sources.h"
#include "platform/file_open.h"
#include "platform/system_error_text.h"

// Counts the lines it hands on and keeps the first kKeptSeparatorBytes of
// the last one, and a byte more to tell a longer line (or as much as its
// reader kept, when that is more), so that a conversion error can be traced
// to its line and field and a separator line kept as a title. The readers
// get exactly what they asked for.
class ProblemFileReader::CountingSource final : public LineSource {
 public:
  CountingSource(int fd, const std::string& name)
      : file_(fd, kInputFileUnit, name), last_(kKeptSeparatorBytes + 1) {}

  bool readLine(char* buf, std::size_t keep, std::size_t* length, Status* status) override {
    if (keep > last_.size()) last_.resize(keep);
    if (!file_.readLine(last_.data(), last_.size(), &lastLength_, status)) return false;
    ++lines_;
    *length = std::min(lastLength_, keep);
    std::memcpy(buf, last_.data(), *length);
    return true;
  }
  int unit() const override { return file_.unit(); }
  const std::string& fileName() const override { return file_.fileName(); }

  int lines() const { return lines_; }
  // Valid until the next readLine.
  std::string_view lastLine() const { return {last_.data(), lastLength_}; }

 private:
  FileLineSource file_;
  int lines_ = 0;
  std::vector<char> last_;
  std::size_t lastLength_ = 0;
};

ProblemFileReader::ProblemFileReader() = default;
ProblemFileReader::~ProblemFileReader() = default;

bool ProblemFileReader::open(const std::string& path, Status* status) {
  const int fd = openForReading(path, status);
  if (fd < 0) return false;
  path_ = path;
  source_ = std::make_unique<CountingSource>(fd, path);
  return true;
}

bool ProblemFileReader::next(ProblemInput* problem, Status* status) {
  ProblemRecord record;
  if (!next(&record, status)) return false;
  *problem = record.values;
  return true;
}

bool ProblemFileReader::next(ProblemRecord* record, Status* status) {
  Status failure;
  if (trySkipSeparatorLine(*source_, &failure)) {
    const std::string_view separator = source_->lastLine();
    record->separator.assign(separator.substr(0, kKeptSeparatorBytes));
    record->separatorCut = separator.size() > kKeptSeparatorBytes;
    if (tryReadFileProblem(*source_, &record->values, &failure)) {
      record->line.assign(source_->lastLine().substr(0, kProblemLineColumns));
      record->lineNumber = source_->lines();
      return true;
    }
    if (failure.ok()) return false;  // the file ended where a problem line was due
  }
  const int lines = source_->lines();
  switch (failure.condition()) {
    case ConditionKind::kEndOfFile:
      // Only the separator read meets it; the problem read returns false.
      // Lines come in pairs, so after any line the last one read was a
      // problem line.
      endedAfterProblemLine_ = lines > 0;
      endedEmpty_ = lines == 0;
      *status = Status::Failure(ConditionKind::kEndOfFile, path_, 0,
                                lines == 0 ? "the file is empty"
                                           : "the file ends after line " + std::to_string(lines) +
                                                 " without its final separator line");
      break;
    case ConditionKind::kInputConversion: {
      // The field's place: its first column in the line.
      const std::string_view line = source_->lastLine();
      int field = 0, column = 0;
      ProblemInput unused;
      parseProblemLine(line, FileLayout, &unused, &field);
      const bool known = field >= 1 && field <= kProblemFieldCount;
      if (known) {
        const FieldText text = splitProblemLine(line, FileLayout)[field - 1];
        column = static_cast<int>(text.text.data() - line.data()) + 1;
      }
      *status = Status::Fault(path_, lines, column,
                              known ? "field " + std::to_string(field) + " (" +
                                          kProblemFields[field - 1].name + ") is not a number"
                                    : std::string("a field is not a number"))
                    .withCondition(ConditionKind::kInputConversion);
      break;
    }
    default:  // a failed read
      *status = Status::FileError(FailureKind::kRead, path_, failure.osError(),
                                  failure.osError() != 0 ? systemErrorMessage(failure.osError())
                                                         : std::string("read error"))
                    .withCondition(failure.condition());
      break;
  }
  return false;
}
