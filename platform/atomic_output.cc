#include "platform/atomic_output.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/system_error_text.h"
#include "platform/write_all.h"

namespace {

// The temporary files not yet committed, for a signal handler to remove. A
// slot's path is written only while its state is kFilling, and read by the
// handler only while it is kPending.
enum SlotState : int { kFree, kFilling, kPending };
struct PendingFile {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);
PendingFile pendingFiles[kMaxUncommittedOutputs];

// Every signal that can be blocked stays blocked in the calling thread
// while this lives, so that no handler on this thread finds a temporary
// file half made or half committed.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// A free slot made pending for path, or -1 when none is free.
int claimSlot(const std::string& path) {
  for (int i = 0; i < kMaxUncommittedOutputs; ++i) {
    int expected = kFree;
    if (!pendingFiles[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(pendingFiles[i].path, path.c_str(), path.size() + 1);
    pendingFiles[i].state.store(kPending);
    return i;
  }
  return -1;
}

void releaseSlot(int slot) { pendingFiles[slot].state.store(kFree); }

int openRetrying(const char* path, int flags, mode_t mode) {
  for (;;) {
    const int fd = ::open(path, flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// "dir/" of "dir/name", "" of "name".
std::string directoryPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The directory of path, to open: "." for a name without one.
std::string directoryOf(const std::string& path) {
  const std::string prefix = directoryPrefix(path);
  if (prefix.empty()) return ".";
  return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}

// Follows the symbolic links from path to the name of the file they lead
// to, which need not exist. Returns 0 or an errno.
int followLinks(const std::string& path, std::string* target) {
  std::string name = path;
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      *target = name;  // a new file, or a missing directory that the create reports
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      *target = name;
      return 0;
    }
    char link[PATH_MAX];
    const ssize_t n = ::readlink(name.c_str(), link, sizeof link - 1);
    if (n < 0) return errno;
    link[n] = '\0';
    name = link[0] == '/' ? std::string(link) : directoryPrefix(name) + link;
  }
  return ELOOP;
}

// Eight characters from [0-9a-z], different in every call.
std::string randomSuffix() {
  static std::atomic<unsigned> counter{0};
  unsigned char bytes[8];
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^
                             (static_cast<unsigned long long>(::getpid()) << 32) ^ counter++;
    for (unsigned char& b : bytes) {
      mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<unsigned char>(mix >> 56);
    }
  }
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  for (const unsigned char b : bytes) suffix += kDigits[b % 36];
  return suffix;
}

// Longest part of the final file name kept in the temporary file's name,
// which has room for a dot, a suffix and ".part" within NAME_MAX.
constexpr std::size_t kKeptNameBytes = 200;

// Makes the directory entry of a rename durable; a file system that cannot
// (EINVAL) is left to its own ways.
void syncDirectory(const std::string& path) {
  const int fd = openRetrying(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void endBySignal(int signal) {
  removeUncommittedOutputs();
  // Delivered under the default action as soon as the handler returns.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

bool AtomicOutput::fail(int error, Status* status) {
  abandon();
  *status = fileErrorStatus(FailureKind::kWrite, path_, error);
  return false;
}

bool AtomicOutput::open(const std::string& path, Status* status) {
  abandon();
  path_ = path;
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return fail(EISDIR, status);
  if (exists && !S_ISREG(st.st_mode)) {
    // Written straight: the name is opened as it is, through any link.
    fd_ = openRetrying(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd_ < 0) return fail(errno, status);
    finalPath_ = path;
    return true;
  }
  if (const int e = followLinks(path, &finalPath_); e != 0) return fail(e, status);
  const std::size_t slash = finalPath_.rfind('/');
  const std::string name = finalPath_.substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty()) return fail(EISDIR, status);
  if (exists && ::access(finalPath_.c_str(), W_OK) != 0) return fail(errno, status);

  const std::string stem = directoryPrefix(finalPath_) + "." + name.substr(0, kKeptNameBytes) + ".";
  if (stem.size() + 8 + 5 >= PATH_MAX) return fail(ENAMETOOLONG, status);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath_ = stem + randomSuffix() + ".part";
    SignalsHeld held;
    slot_ = claimSlot(tempPath_);
    if (slot_ < 0) return fail(EMFILE, status);
    fd_ = openRetrying(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ >= 0) break;
    const int e = errno;
    releaseSlot(slot_);
    slot_ = -1;
    if (e != EEXIST) return fail(e, status);
  }
  if (fd_ < 0) return fail(EEXIST, status);
  // Failing to set the bits (a file system without them) leaves the default.
  if (exists) ::fchmod(fd_, st.st_mode & 07777);
  return true;
}

bool AtomicOutput::append(std::string_view bytes, Status* status) {
  if (fd_ < 0) return fail(EBADF, status);
  if (Status written; !writeAll(fd_, bytes.data(), bytes.size(), &written)) {
    return fail(written.osError(), status);
  }
  return true;
}

bool AtomicOutput::commit(Status* status) {
  if (fd_ < 0) return fail(EBADF, status);
  if (slot_ < 0) {
    const int closed = ::close(fd_);
    fd_ = -1;
    return closed == 0 || errno == EINTR ? true : fail(errno, status);
  }
  if (::fsync(fd_) != 0) return fail(errno, status);
  const int closed = ::close(fd_);
  fd_ = -1;
  // A close can report a write that failed late (on NFS, say).
  if (closed != 0 && errno != EINTR) return fail(errno, status);
  {
    SignalsHeld held;
    // Only a regular file or a name that is free is ever renamed over: a
    // device, a FIFO or a directory that took the name since open() stays
    // (a rename over /dev/null as root would replace the device).
    struct stat st;
    if (::lstat(finalPath_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return fail(S_ISDIR(st.st_mode) ? EISDIR : EEXIST, status);
    }
    if (::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) return fail(errno, status);
    releaseSlot(slot_);
    slot_ = -1;
  }
  syncDirectory(finalPath_);
  return true;
}

void AtomicOutput::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (slot_ < 0) return;
  SignalsHeld held;
  ::unlink(tempPath_.c_str());
  releaseSlot(slot_);
  slot_ = -1;
}

void removeUncommittedOutputs() {
  for (PendingFile& file : pendingFiles) {
    if (file.state.load() == kPending) ::unlink(file.path);
  }
}

void removeUncommittedOutputsOnSignals() {
  static const int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM,
                                       SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGABRT};
  struct sigaction action {};
  action.sa_handler = endBySignal;
  // No other signal interrupts the handler.
  sigfillset(&action.sa_mask);
  for (const int signal : kEndingSignals) {
    struct sigaction current;
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}
