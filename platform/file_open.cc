/*
 * Opens files with open(2), retrying on EINTR, and reports failures as Status values. openFile
 * chooses access from OpenHow and the file's type: write-only for a FIFO to be written, otherwise
 * read-write with a fallback to read-only when access is refused. It then uses fstat to reject
 * directories and record whether the file is regular. A written descriptor that is not a regular
 * file becomes non-blocking.
 */
#include "platform/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process_ending.h"
#include "platform/system_error_text.h"

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, applied by open(2)

// Only these errors mean the access itself was refused, so only they lead to the read-only retry;
// ENOENT, for one, ends the open at once.
bool isAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

int openFlags(OpenHow how) {
  int flags = O_CLOEXEC | O_NOCTTY;
  // kExisting and kExistingReadOnly add neither flag, so a missing name fails with ENOENT.
  if (how == OpenHow::kCreateNew) flags |= O_CREAT | O_EXCL;
  if (how == OpenHow::kExistingOrNew) flags |= O_CREAT;
  return flags;
}

int openRetrying(const std::string& path, int flags) {
  for (;;) {
    const int fd = ::open(path.c_str(), flags, kNewFileMode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

bool isFifo(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Non-blocking from here on; a descriptor that refuses stays blocking.
// Writes to it wait with the wake descriptor, which is made now, while
// descriptors are still to be had.
bool makeNonBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return false;
  wakeDescriptor();
  return true;
}

}  // namespace

bool openFile(const std::string& path, OpenHow how, OpenedFile* result, Status* status) {
  OpenedFile file;
  const int flags = openFlags(how);
  // kExistingReadOnly skips this branch, so a FIFO to be read goes to the read-only open below.
  if (how != OpenHow::kExistingReadOnly && isFifo(path)) {
    file.fd = openRetrying(path, flags | O_WRONLY);
    if (file.fd < 0) {
      *status = fileErrorStatus(FailureKind::kOpen, path, errno);
      return false;
    }
    file.nonBlocking = makeNonBlocking(file.fd);
    *result = file;
    return true;
  }
  if (how != OpenHow::kExistingReadOnly) {
    file.fd = openRetrying(path, flags | O_RDWR);
    if (file.fd < 0 && !isAccessDenied(errno)) {
      *status = fileErrorStatus(FailureKind::kOpen, path, errno);
      return false;
    }
  }
  if (file.fd < 0) {
    file.fd = openRetrying(path, flags | O_RDONLY);
    if (file.fd < 0) {
      *status = fileErrorStatus(FailureKind::kOpen, path, errno);
      return false;
    }
    file.readOnly = true;
  }
  // Reading only succeeds on a directory, which is not a file of ours.
  struct stat st;
  // A directory opened O_RDONLY yields a descriptor but error EISDIR, so the descriptor is closed
  // and the open fails.
  const int error = fstat(file.fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (error != 0) {
    ::close(file.fd);
    *status = fileErrorStatus(FailureKind::kOpen, path, error);
    return false;
  }
  file.regular = S_ISREG(st.st_mode);
  if (!file.regular && !file.readOnly && how != OpenHow::kExistingReadOnly) {
    file.nonBlocking = makeNonBlocking(file.fd);
  }
  *result = file;
  return true;
}

int openForAppend(const std::string& path) {
  return openRetrying(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC);
}

int openForReading(const std::string& path, Status* status) {
  const int fd = openRetrying(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) *status = fileErrorStatus(FailureKind::kOpen, path, errno);
  return fd;
}
