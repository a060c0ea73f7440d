#include "run/output_file.h"

#include <cstddef>
#include <memory>
#include <utility>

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

WriteOutcome reportWriteFailure(OutputFile* file, Status* failure) {
  cutBackToRecordEnd(*file);
  *failure = writeFailure(*file, failure->osError());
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

// Keeps the file's state after size bytes of a record were written.
WriteOutcome recordWritten(OutputFile* file, std::size_t size, Status* failure) {
  file->recordEnd += static_cast<std::int64_t>(size);
  if (file->setEndAtFirstRecord) return setEndAfterFirstRecord(file, failure);
  file->lineOpen = true;
  return WriteOutcome::kWritten;
}

WriteOutcome writeEncodedRecordOrWake(OutputFile* file, const char* bytes, std::size_t size,
                                      Status* failure) {
  Status status;
  if (writeAllOrWake(file->fd, bytes, size, &status)) return recordWritten(file, size, failure);
  if (status.ok()) return WriteOutcome::kWoken;  // the process is ending: nothing to report
  *failure = std::move(status);
  return reportWriteFailure(file, failure);
}

// Writes the encoded bytes and keeps the file's state. writeAll touches
// *failure only when the write fails.
WriteOutcome writeEncodedRecord(OutputFile* file, const char* bytes, std::size_t size,
                                Status* failure) {
  if (file->waitsWithWake) return writeEncodedRecordOrWake(file, bytes, size, failure);
  if (!writeAll(file->fd, bytes, size, failure)) return reportWriteFailure(file, failure);
  return recordWritten(file, size, failure);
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
    Status status;
    const bool written = file->waitsWithWake
                             ? writeAllOrWake(file->fd, ending.data(), ending.size(), &status)
                             : writeAll(file->fd, ending.data(), ending.size(), &status);
    // A wait that the end of the process gave up leaves status ok: no failure.
    if (!written && !status.ok()) {
      cutBackToRecordEnd(*file);
      *failure = writeFailure(*file, status.osError());
      ok = false;
    }
  }
  if (file->owned) closeDescriptor(file->fd);
  *file = OutputFile{};
  return ok;
}
