#include "run/output_file.h"

#include <memory>
#include <utility>

#include "platform/file_system.h"

namespace {

Status writeFailure(const OutputFile& file, int error) {
  return Status::Failure(ConditionKind::kWriteError, file.fileName, error);
}

// A write that failed part way leaves the file ending inside a record: cut
// it back to the end of the last whole record and write on from there.
// Nothing more can be done if that fails too.
void cutBackToRecordEnd(const OutputFile& file) {
  if (file.regular) cutFileBack(file.fd, file.recordEnd);
}

}  // namespace

WriteOutcome refuseReadOnlyWrite(const OutputFile& file, Status* failure) {
  *failure = Status::Failure(ConditionKind::kWriteReadOnly, file.fileName);
  return WriteOutcome::kFailed;
}

WriteOutcome reportWriteFailure(OutputFile* file, Status* failure) {
  cutBackToRecordEnd(*file);
  *failure = writeFailure(*file, failure->osError());
  return WriteOutcome::kFailed;
}

WriteOutcome writeEncodedRecordOrWake(OutputFile* file, const char* bytes, std::size_t size,
                                      Status* failure) {
  Status status;
  if (writeAllOrWake(file->fd, bytes, size, &status)) return recordWritten(file, size, failure);
  if (status.ok()) return WriteOutcome::kWoken;  // the process is ending: nothing to report
  *failure = std::move(status);
  return reportWriteFailure(file, failure);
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

WriteOutcome writeLongOutputRecord(OutputFile* file, std::string_view record,
                                   Status* failure) {
  const std::unique_ptr<char[]> bytes(new char[record.size() + kEncodingOverhead]);
  return writeEncodedRecord(file, bytes.get(), encodeOutputRecord(*file, record, bytes.get()),
                            failure);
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
