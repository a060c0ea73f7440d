#include "run/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

Condition writeFailure(const OutputFile& file, int error) {
  return {ConditionKind::kWriteError, file.unit, file.fileName, true, error};
}

}  // namespace

bool refuseReadOnlyWrite(const OutputFile& file, Condition* failure) {
  *failure = {ConditionKind::kWriteReadOnly, file.unit, file.fileName};
  return false;
}

bool reportWriteFailure(const OutputFile& file, int error, Condition* failure) {
  *failure = writeFailure(file, error);
  return false;
}

bool setEndAfterFirstRecord(OutputFile* file, Condition* failure) {
  // The file ends right after the first record; later records extend it.
  const off_t end = lseek(file->fd, 0, SEEK_CUR);
  if (end < 0 || ftruncate(file->fd, end) != 0) {
    *failure = writeFailure(*file, errno);
    return false;
  }
  file->setEndAtFirstRecord = false;
  file->lineOpen = true;
  return true;
}

bool writeLongOutputRecord(OutputFile* file, std::string_view record, Condition* failure) {
  const std::unique_ptr<char[]> bytes(new char[record.size() + kEncodingOverhead]);
  return writeEncodedRecord(file, bytes.get(), encodeOutputRecord(*file, record, bytes.get()),
                            failure);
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
