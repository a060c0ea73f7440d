// One connection of a writing channel: the descriptor, how records become
// bytes on it, and what the channel remembers between records. The channel
// table holds its lock around every call.
#ifndef PAWEDGE_RUN_OUTPUT_FILE_H_
#define PAWEDGE_RUN_OUTPUT_FILE_H_

#include <string>
#include <string_view>

#include "diag/condition.h"

enum class RecordHandling {
  kPlain,             // every character, then carriage return and line feed
  kCarriageControl,   // the first character selects the spacing
};

struct OutputFile {
  int fd = -1;                     // -1: not connected
  bool owned = false;              // opened by the channel, closed with it
  bool readOnly = false;           // the first write raises write-to-READONLY
  bool setEndAtFirstRecord = false;  // a file written from its start: no stale tail
  RecordHandling handling = RecordHandling::kPlain;
  bool lineOpen = false;           // carriage control: a line awaits its line feed
  int unit = 0;
  std::string fileName;
};

// Writes one record with a single write(2). Returns false and fills
// *failure with the condition to raise when the write is refused.
bool writeOutputRecord(OutputFile* file, std::string_view record, Condition* failure);

// Writes the pending line feed of a carriage-control file, closes an owned
// descriptor and disconnects. Returns false and fills *failure when that
// last write fails; the file is disconnected all the same.
bool closeOutputFile(OutputFile* file, Condition* failure);

#endif  // PAWEDGE_RUN_OUTPUT_FILE_H_
