#include "run/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/write_all.h"
#include "report/carriage_control.h"

namespace {

// Room for the records the program writes (at most a few hundred bytes);
// longer ones get a buffer of their own.
constexpr std::size_t kRecordBufferSize = 1024;
constexpr std::size_t kEncodingOverhead = 3;  // line end and carriage control bytes

Condition writeFailure(const OutputFile& file, int error) {
  return {ConditionKind::kWriteError, file.unit, file.fileName, true, error};
}

}  // namespace

bool writeOutputRecord(OutputFile* file, std::string_view record, Condition* failure) {
  if (file->readOnly) {
    *failure = {ConditionKind::kWriteReadOnly, file->unit, file->fileName};
    return false;
  }
  char fixed[kRecordBufferSize];
  std::unique_ptr<char[]> large;
  char* out = fixed;
  if (record.size() + kEncodingOverhead > sizeof fixed) {
    large.reset(new char[record.size() + kEncodingOverhead]);
    out = large.get();
  }
  const std::size_t size = file->handling == RecordHandling::kPlain
                               ? encodePlainRecord(record, out)
                               : encodeCarriageControlRecord(record, file->lineOpen, out);
  if (const int error = writeAll(file->fd, out, size); error != 0) {
    *failure = writeFailure(*file, error);
    return false;
  }
  if (file->setEndAtFirstRecord) {
    // The file ends right after the first record; later records extend it.
    const off_t end = lseek(file->fd, 0, SEEK_CUR);
    if (end < 0 || ftruncate(file->fd, end) != 0) {
      *failure = writeFailure(*file, errno);
      return false;
    }
    file->setEndAtFirstRecord = false;
  }
  file->lineOpen = true;
  return true;
}

bool closeOutputFile(OutputFile* file, Condition* failure) {
  bool ok = true;
  if (file->handling == RecordHandling::kCarriageControl) {
    const std::string_view ending = carriageControlClose(file->lineOpen);
    if (const int error = writeAll(file->fd, ending.data(), ending.size()); error != 0) {
      *failure = writeFailure(*file, error);
      ok = false;
    }
  }
  if (file->owned) ::close(file->fd);
  *file = OutputFile{};
  return ok;
}
