// One connection of a writing channel: the descriptor, how records become
// bytes on it, and what the channel remembers between records. Used by one
// thread at a time (run/output_channel.h says which).
#ifndef PAWEDGE_RUN_OUTPUT_FILE_H_
#define PAWEDGE_RUN_OUTPUT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/write_all.h"
#include "report/carriage_control.h"
#include "status/status.h"

enum class RecordHandling {
  kPlain,             // every character, then carriage return and line feed
  kCarriageControl,   // the first character selects the spacing
};

struct OutputFile {
  int fd = -1;                     // -1: not connected
  bool owned = false;              // opened by the channel, closed with it
  bool readOnly = false;           // the first write raises write-to-READONLY
  bool setEndAtFirstRecord = false;  // a file written from its start: no stale tail
  // A regular file opened by the channel at its start: a write that fails
  // part way is cut back to recordEnd, so the file never ends inside a
  // record.
  bool regular = false;
  // A non-blocking descriptor (a FIFO, a terminal): writes wait in poll(2)
  // and give up when the process is ending (writeAllOrWake).
  bool waitsWithWake = false;
  RecordHandling handling = RecordHandling::kPlain;
  bool lineOpen = false;           // carriage control: a line awaits its line feed
  std::int64_t recordEnd = 0;      // regular: just after the last whole record written
  int unit = 0;
  std::string fileName;
};

enum class WriteOutcome {
  kWritten,
  kFailed,  // *failure holds the failure: its condition, file name and errno
  kWoken,   // the process is ending: the write gave up; nothing to report
};

// Writes one record with a single write(2). Fills *failure when the write
// is refused or fails (the condition to raise on the file's unit, the file
// name, the errno); a regular file then ends after its last whole record.
inline WriteOutcome writeOutputRecord(OutputFile* file, std::string_view record,
                                      Status* failure);

// Writes the pending line feed of a carriage-control file, closes an owned
// descriptor and disconnects. Returns false and fills *failure when that
// last write fails (a regular file still ends at a record boundary); the
// file is disconnected all the same. A line feed that a woken wait gives
// up is not a failure: the process is ending.
bool closeOutputFile(OutputFile* file, Status* failure);

// The rest of this header is writeOutputRecord itself. It is inline, like
// writeAll, so that each record's write(2) returns straight into the
// channel: a return taken after a system call is a mispredicted branch.
// What is not done for every record stays out of line.

// Room for the records the program writes (none is longer than about 90
// characters); longer ones are encoded in a buffer of their own. Small, so
// that the compiler does inline writeOutputRecord.
inline constexpr std::size_t kRecordBufferSize = 256;
inline constexpr std::size_t kEncodingOverhead = 3;  // line end and carriage control bytes

WriteOutcome refuseReadOnlyWrite(const OutputFile& file, Status* failure);
// *failure holds writeAll's failure; it becomes the file's write error.
WriteOutcome reportWriteFailure(OutputFile* file, Status* failure);
WriteOutcome writeEncodedRecordOrWake(OutputFile* file, const char* bytes, std::size_t size,
                                      Status* failure);
WriteOutcome setEndAfterFirstRecord(OutputFile* file, Status* failure);
WriteOutcome writeLongOutputRecord(OutputFile* file, std::string_view record,
                                   Status* failure);

// The bytes of record under the file's handling. out has room for
// record.size() + kEncodingOverhead bytes. Returns the byte count.
inline std::size_t encodeOutputRecord(const OutputFile& file, std::string_view record,
                                      char* out) {
  return file.handling == RecordHandling::kPlain
             ? encodePlainRecord(record, out)
             : encodeCarriageControlRecord(record, file.lineOpen, out);
}

// Keeps the file's state after size bytes of a record were written.
inline WriteOutcome recordWritten(OutputFile* file, std::size_t size, Status* failure) {
  file->recordEnd += static_cast<std::int64_t>(size);
  if (file->setEndAtFirstRecord) return setEndAfterFirstRecord(file, failure);
  file->lineOpen = true;
  return WriteOutcome::kWritten;
}

// Writes the encoded bytes and keeps the file's state.
inline WriteOutcome writeEncodedRecord(OutputFile* file, const char* bytes, std::size_t size,
                                       Status* failure) {
  if (file->waitsWithWake) return writeEncodedRecordOrWake(file, bytes, size, failure);
  if (!writeAll(file->fd, bytes, size, failure)) return reportWriteFailure(file, failure);
  return recordWritten(file, size, failure);
}

inline WriteOutcome writeOutputRecord(OutputFile* file, std::string_view record,
                                      Status* failure) {
  if (file->readOnly) return refuseReadOnlyWrite(*file, failure);
  if (record.size() + kEncodingOverhead > kRecordBufferSize) {
    return writeLongOutputRecord(file, record, failure);
  }
  char bytes[kRecordBufferSize];
  return writeEncodedRecord(file, bytes, encodeOutputRecord(*file, record, bytes), failure);
}

#endif  // PAWEDGE_RUN_OUTPUT_FILE_H_
