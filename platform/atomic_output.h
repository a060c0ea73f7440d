// An output file that appears whole or not at all, for the tools that write
// a file of their own (a table, a drawing).
//
// The bytes go to a temporary file, created exclusively in the directory of
// the final name; commit() flushes it to the disk and renames it over the
// final name, so that whoever opens the final name finds the earlier file
// or the whole new one, never a part. A failed write, abandon(), the end of
// the object before commit(), and a signal (removeUncommittedOutputs)
// remove the temporary file and leave an earlier file of the final name as
// it was.
//
// The final name:
//  - a symbolic link is followed and the file it leads to is replaced; the
//    link stays as it is, and is never removed;
//  - an existing regular file is replaced only when the process may write
//    it, and the new file gets its permission bits (owner and hard links
//    are not carried over: the new file is a new inode);
//  - a FIFO, a terminal or another device (/dev/null, /dev/stdout on a pipe)
//    has no earlier content to keep and cannot be renamed over: it is
//    opened as it is and written straight, and commit() closes it;
//  - a directory is refused (EISDIR);
//  - nothing but a regular file is ever renamed over: a special file or a
//    directory that takes the final name between open() and commit() makes
//    the commit fail (EEXIST, EISDIR) and stays as it is.
//
// Use:
//   AtomicOutput out;
//   Status status;
//   if (!out.open(path, &status) || !out.append(head, &status) ||
//       !out.append(rows, &status) || !out.commit(&status)) {
//     complain(userMessage(status));  // "cannot write PATH: ..."
//   }
// Each failing call abandons the output itself, so nothing more is needed
// on the failure path. A failure's Status names the path given to open(),
// with the errno and the system's text for it ("No space left on device",
// "File too large").
//
// One object is used by one thread at a time. A relative name is resolved
// against the working directory at each step: do not change directory
// while an output is open.
#ifndef PAWEDGE_PLATFORM_ATOMIC_OUTPUT_H_
#define PAWEDGE_PLATFORM_ATOMIC_OUTPUT_H_

#include <string>
#include <string_view>

#include "status/status.h"

// At most this many outputs of a process may be open (not yet committed or
// abandoned) at once; open() refuses another with EMFILE.
inline constexpr int kMaxUncommittedOutputs = 16;

class AtomicOutput {
 public:
  AtomicOutput() = default;
  // Abandons an output that was not committed.
  ~AtomicOutput() { abandon(); }
  AtomicOutput(const AtomicOutput&) = delete;
  AtomicOutput& operator=(const AtomicOutput&) = delete;

  // Starts the output that commit() will put at `path`: creates the
  // temporary file (mode 0666 less the umask, or the permission bits of the
  // file it will replace). Returns false with *err when it cannot be
  // created, or when `path` is a directory or a file this process may not
  // write. Precondition: the object holds no open output.
  bool open(const std::string& path, Status* status);

  // Appends bytes to the output, in order. Returns false with *status when
  // a write fails (the disk is full, a file-size limit is met); the output
  // is then abandoned.
  bool append(std::string_view bytes, Status* status);

  // Flushes the temporary file to the disk, closes it and renames it over
  // the final name. Returns false with *status when any step fails; the
  // output is then abandoned and the final name untouched.
  bool commit(Status* status);

  // Closes and removes the temporary file, if any. The final name is
  // untouched. Does nothing when no output is open.
  void abandon();

  // The output open is a FIFO or a device, written straight: what append()
  // hands on is seen at once, and abandon() cannot take it back.
  bool writtenStraight() const { return fd_ >= 0 && slot_ < 0; }

 private:
  // Abandons the output and fills *status: the path, the errno and its text.
  bool fail(int error, Status* status);

  int fd_ = -1;
  int slot_ = -1;          // in the table of uncommitted temporary files; -1: written straight
  std::string finalPath_;  // the final name, symbolic links followed
  std::string tempPath_;
  std::string path_;       // the name given to open(), which a failure names
};

// Removes the temporary file of every output not yet committed. Safe in a
// signal handler and from any thread: the path of the process that a signal
// ends, or any other end that leaves no time for destructors, calls it.
void removeUncommittedOutputs();

// Handles the signals that end a process by default (SIGHUP, SIGINT,
// SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM,
// SIGPROF, SIGABRT): the handler removes the uncommitted outputs, then the
// process ends by the signal under its default action, as it would have
// without the handler. A signal the process inherited as ignored stays
// ignored. For a program without a signal thread of its own; call it first
// thing in main.
void removeUncommittedOutputsOnSignals();

#endif  // PAWEDGE_PLATFORM_ATOMIC_OUTPUT_H_
