// The files that the channels read and write, known by identity (device and
// inode), so that no channel writes over a file that another channel reads
// or writes, whatever names the two were given: the report file, the files
// FOR_PRINT and FORT6 name, the input file, and the files FORT5 and
// FOR_READ name. A terminal or another character device is a stream that
// they may share; standard input and output, never named, are not here.
#ifndef PAWEDGE_RUN_CHANNEL_FILES_H_
#define PAWEDGE_RUN_CHANNEL_FILES_H_

#include <mutex>
#include <optional>
#include <string>

#include "platform/file_identity.h"

enum class ChannelFile {
  kInput,           // unit 7, read
  kConsoleInput,    // unit 5 on FORT5's file, read
  kDefaultInput,    // unit -4 on FOR_READ's file, read
  kConsoleOutput,   // unit -1 on FOR_PRINT's file, written
  kReportRedirect,  // unit 6 on FORT6's file, until the report file takes over; written
  kReport,          // unit 6 on the report file, written
};

// Changed by the run's thread only; readsFile may be asked from any thread
// (the diagnostics of a control event are written on the signal thread).
// No lock is held across a system call.
class ChannelFiles {
 public:
  // A file that `which` will read when first used, named before it is
  // opened (FORT5, FOR_READ): a writer may not take it meanwhile.
  void named(ChannelFile which, const std::string& path);
  // `which` now holds fd open; any earlier file of it is forgotten.
  void connected(ChannelFile which, int fd);
  void disconnected(ChannelFile which);

  // True when connecting `which` to the file at `path` would make two
  // channels share a file that one of them writes. A name that denotes no
  // file clashes with nothing (it will be a new file).
  bool clashes(ChannelFile which, const std::string& path) const;

  // True when `file` is one that a channel reads, or is named to read: a
  // file that nothing of the program may write.
  bool readsFile(const FileIdentity& file) const;

 private:
  struct Entry {
    std::optional<FileIdentity> open;  // the file connected
    std::string namedPath;             // or the file named for reading, not yet opened
  };
  static constexpr int kEntries = 6;

  // The identity of entry `which`'s file, looked up outside the lock.
  std::optional<FileIdentity> identityOf(int which) const;

  mutable std::mutex lock_;  // guards entries_
  Entry entries_[kEntries];
};

#endif  // PAWEDGE_RUN_CHANNEL_FILES_H_
