// Opening the program's files.
#ifndef PAWEDGE_PLATFORM_FILE_OPEN_H_
#define PAWEDGE_PLATFORM_FILE_OPEN_H_

#include <string>

#include "status/status.h"

enum class OpenHow {
  kExisting,          // an existing file, for reading and writing
  kCreateNew,         // a new file, for reading and writing; fails when the name exists
  kExistingOrNew,     // an existing file, or a new one when the name does not exist
  kExistingReadOnly,  // an existing file, for reading only
};

struct OpenedFile {
  int fd = -1;            // -1 until opened
  bool readOnly = false;  // open for reading only
  bool regular = false;   // a regular file, whose end can be set
  // Opened for writing on something other than a regular file (a FIFO, a
  // terminal): the descriptor is non-blocking, so that a writer can wait in
  // poll(2) instead of in write(2).
  bool nonBlocking = false;
};

// Opens path positioned at its start, without truncating it. Reading and
// writing are asked for first; when the platform denies that access the
// open is retried for reading only (and readOnly is set). A directory is
// never opened: it fails with EISDIR. New files get mode 0666 less the
// umask. The descriptor is close-on-exec.
//
// A FIFO to be written is opened for writing only, so that the open waits
// for a reader as any writer's does (opened for reading too, the program
// would be its own reader and swallow what it writes); there is no
// read-only retry for it.
//
// Returns false, with *status saying why (path and errno), when the file
// cannot be opened; *file is then left as it was.
bool openFile(const std::string& path, OpenHow how, OpenedFile* file, Status* status);

// Opens path for reading as it is, a directory too (reading one then
// fails). Returns the descriptor, or -1 with *status saying why (path and
// errno).
int openForReading(const std::string& path, Status* status);

// Opens path for appending, creating it (mode 0666 less the umask) when it
// is missing. Returns the descriptor, or -1.
int openForAppend(const std::string& path);

#endif  // PAWEDGE_PLATFORM_FILE_OPEN_H_
