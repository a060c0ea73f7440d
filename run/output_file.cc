#include "run/output_file.h"

#include <cstddef>
#include <memory>

#include "platform/file_system.h"
#include "platform/write_all.h"
#include "report/carriage_control.h"

namespace {

// Room for the records the program writes (none is longer than about 90
// characters); longer ones are encoded in a buffer of their own.
constexpr std::size_t kRecordBufferSize = 256;
constexpr std::size_t kEncodingOverhead = 3;  // line end and carriage control bytes

Status writeFailure(const OutputFile& file, int error) {
  return Status::Failure(ConditionKind::kWriteError, file.fileName, error);
}

// A write that failed part way leaves the file ending inside a record: cut
// it back to the end of the last whole record and write on from there.
// Nothing more can be done if that fails too.
void cutBackToRecordEnd(const OutputFile& file) {
  if (file.regular) cutFileBack(file.fd, file.recordEnd);
}

WriteOutcome refuseReadOnlyWrite(const OutputFile& file, Status* failure) {
  *failure = Status::Failure(ConditionKind::kWriteReadOnly, file.fileName);
  return WriteOutcome::kFailed;
}

WriteOutcome reportWriteFailure(OutputFile* file, int error, Status* failure) {
  if (error == kWriteWoken) return WriteOutcome::kWoken;
  cutBackToRecordEnd(*file);
  *failure = writeFailure(*file, error);
  return WriteOutcome::kFailed;
}

WriteOutcome setEndAfterFirstRecord(OutputFile* file, Status* failure) {
  // The file was written from its start: it ends right after the first
  // record, and later records extend it.
  if (const Status status = setFileEnd(file->fd, file->recordEnd); !status.ok()) {
    *failure = writeFailure(*file, status.osError());
    return WriteOutcome::kFailed;
  }
  file->setEndAtFirstRecord = false;
  file->lineOpen = true;
  return WriteOutcome::kWritten;
}

// The bytes of record under the file's handling. out has room for
// record.size() + kEncodingOverhead bytes. Returns the byte count.
std::size_t encodeOutputRecord(const OutputFile& file, std::string_view record, char* out) {
  return file.handling == RecordHandling::kPlain
             ? encodePlainRecord(record, out)
             : encodeCarriageControlRecord(record, file.lineOpen, out);
}

// Writes the encoded bytes and keeps the file's state.
WriteOutcome writeEncodedRecord(OutputFile* file, const char* bytes, std::size_t size,
                                Status* failure) {
  const int error = file->waitsWithWake ? writeAllOrWake(file->fd, bytes, size)
                                        : writeAll(file->fd, bytes, size);
  if (error != 0) return reportWriteFailure(file, error, failure);
  file->recordEnd += static_cast<std::int64_t>(size);
  if (file->setEndAtFirstRecord) return setEndAfterFirstRecord(file, failure);
  file->lineOpen = true;
  return WriteOutcome::kWritten;
}

}  // namespace

WriteOutcome writeOutputRecord(OutputFile* file, std::string_view record, Status* failure) {
  if (file->readOnly) return refuseReadOnlyWrite(*file, failure);
  char shortRecord[kRecordBufferSize];
  std::unique_ptr<char[]> longRecord;  // longer records are encoded in a buffer of their own
  char* bytes = shortRecord;
  if (record.size() + kEncodingOverhead > kRecordBufferSize) {
    longRecord.reset(new char[record.size() + kEncodingOverhead]);
    bytes = longRecord.get();
  }
  return writeEncodedRecord(file, bytes, encodeOutputRecord(*file, record, bytes), failure);
}

bool closeOutputFile(OutputFile* file, Status* failure) {
  bool ok = true;
  if (file->handling == RecordHandling::kCarriageControl) {
    const std::string_view ending = carriageControlClose(file->lineOpen);
    const int error = file->waitsWithWake
                          ? writeAllOrWake(file->fd, ending.data(), ending.size())
                          : writeAll(file->fd, ending.data(), ending.size());
    if (error != 0 && error != kWriteWoken) {
      cutBackToRecordEnd(*file);
      *failure = writeFailure(*file, error);
      ok = false;
    }
  }
  if (file->owned) closeDescriptor(file->fd);
  *file = OutputFile{};
  return ok;
}
