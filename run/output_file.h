// One connection of a writing channel: the descriptor, how records become
// bytes on it, and what the channel remembers between records. Used by one
// thread at a time (run/output_channel.h says which).
#ifndef PAWEDGE_RUN_OUTPUT_FILE_H_
#define PAWEDGE_RUN_OUTPUT_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>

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
WriteOutcome writeOutputRecord(OutputFile* file, std::string_view record, Status* failure);

// Writes the pending line feed of a carriage-control file, closes an owned
// descriptor and disconnects. Returns false and fills *failure when that
// last write fails (a regular file still ends at a record boundary); the
// file is disconnected all the same. A line feed that a woken wait gives
// up is not a failure: the process is ending.
bool closeOutputFile(OutputFile* file, Status* failure);

#endif  // PAWEDGE_RUN_OUTPUT_FILE_H_
