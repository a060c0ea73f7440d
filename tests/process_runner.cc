/*
 * Runs a program under test as a forked child and reports its output and how it ended. runProcess
 * connects the child's standard streams to pipes or files and resets its signals, limits and
 * identity, then execs. The parent feeds standard input without blocking and drains both output
 * pipes. Every 10 ms it also checks whether the child has exited, whether it is ready for the
 * signal or action, and whether the timeout has passed. runMeasuringPeakMemory and
 * runWithOutputFifo change the options before calling runProcess; TempDir and the file helpers
 * serve the fixtures.
 */
#include "tests/process_runner.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

// A monotonic clock, so a change of wall time cannot move a deadline; 2 s and 500000000 ns give
// 2500.
long long nowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// Only the first four bytes of the NAME=value entry are compared, so "FORTX=1" and "FOR_Y=2" match
// and "FOO=1" does not.
bool isDiagnosticVariable(const char* entry) {
  return std::strncmp(entry, "FORT", 4) == 0 || std::strncmp(entry, "FOR_", 4) == 0 ||
         std::strncmp(entry, "TBK_", 4) == 0;
}

// Option pairs are appended, never substituted: a name already in the test's environment then
// reaches the child twice.
std::vector<std::string> childEnvironment(const ProcessOptions& o) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (!isDiagnosticVariable(*e)) env.emplace_back(*e);
  }
  for (const auto& [name, value] : o.env) env.push_back(name + "=" + value);
  return env;
}

// The signal is blocked, caught or ignored (the masks of /proc/PID/status):
// the program has taken it over, or keeps it ignored as it inherited it.
bool signalTakenOver(pid_t pid, int sig) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  // Signal n is bit n-1 of each hexadecimal mask; SIGINT (2) tests 0x2.
  const unsigned long long bit = 1ULL << (sig - 1);
  while (std::getline(status, line)) {
    if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigCgt:", 0) == 0 ||
        line.rfind("SigIgn:", 0) == 0) {
      // Skips the seven-character label; strtoull skips the blanks before the digits. An unopened
      // file ends the loop at once and gives false.
      if (std::strtoull(line.c_str() + 7, nullptr, 16) & bit) return true;
    }
  }
  return false;
}

// The child has left the runner's fork for the program: its executable is
// no longer the test's own.
bool runsTheProgram(pid_t pid) {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
  // Between fork and execve the child's link still names the test's own executable; a failed read
  // (the child already gone) gives false.
  return !ec && exe != std::filesystem::read_symlink("/proc/self/exe", ec);
}

// The main thread sleeps ('S') in a system call that `where` accepts.
bool sleepsAt(pid_t pid, WaitPoint where) {
  if (where == WaitPoint::kAnywhere) return true;
  const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
  std::ifstream stat(task + "/stat");
  std::string statLine;
  std::getline(stat, statLine);
  // The command name in parentheses may hold ')' or spaces, so the last ')' is used; the state is
  // two bytes on, as in "12 (a) b) S 1" giving 'S'.
  const std::size_t close = statLine.rfind(')');
  if (close == std::string::npos || close + 2 >= statLine.size() || statLine[close + 2] != 'S') {
    return false;
  }
  std::ifstream syscall(task + "/syscall");
  long number = -1;
  // A task that is running has no call number here, so the extraction fails and the answer is
  // false.
  if (!(syscall >> number)) return false;
  switch (where) {
    case WaitPoint::kOpen:
      return number == SYS_openat || number == SYS_open;
    case WaitPoint::kRead:
      return number == SYS_read || number == SYS_readv;
    case WaitPoint::kWrite:
      // poll and ppoll count as writing, for a writer waiting for room in a full pipe.
      return number == SYS_write || number == SYS_writev || number == SYS_poll ||
             number == SYS_ppoll;
    case WaitPoint::kAnywhere:
      break;
  }
  return true;
}

// The uid and gid of nobody, who holds no file of its own.
constexpr unsigned kNobodyId = 65534;

// Only called between fork and execve: dprintf and _exit avoid flushing stdio buffers and running
// exit handlers copied from the test; the test sees status 127.
[[noreturn]] void childFail(const char* what) {
  dprintf(2, "process_runner: %s: %s\n", what, std::strerror(errno));
  _exit(127);
}

}  // namespace

ProcessResult runProcess(const ProcessOptions& o) {
  // inPipe stays {-1, -1} when standard input is a file; later steps test for -1 to tell which.
  int inPipe[2] = {-1, -1}, outPipe[2], errPipe[2];
  if (o.stdinPath.empty() && pipe(inPipe) != 0) throw std::runtime_error("pipe");
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe");

  // The argument and environment arrays are built before fork, so the child only passes pointers
  // that already exist.
  std::vector<std::string> env = childEnvironment(o);
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = o.argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int stalled[2] = {-1, -1};
  if (o.stdoutStalled && pipe(stalled) != 0) throw std::runtime_error("pipe");

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // Its own process group, so the timeout's kill(-pid) also reaches anything the program starts.
    setpgid(0, 0);
    // All dispositions back to default, then the listed ones ignored and the mask emptied, so
    // nothing of the test's signal state carries over, such as the SIGPIPE the parent ignores
    // below.
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    for (int sig : o.ignoredSignals) signal(sig, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!o.stdinPath.empty()) {
      const int fd = open(o.stdinPath.c_str(), O_RDONLY | (o.stdinIsDirectory ? O_DIRECTORY : 0));
      if (fd < 0 || dup2(fd, 0) < 0) childFail("stdin");
      close(fd);
    } else {
      // Standard input is always the pipe or the given file, never the test's own.
      dup2(inPipe[0], 0);
      close(inPipe[0]);
      close(inPipe[1]);
    }
    if (o.closeStdout) {
      close(1);
    } else if (o.stdoutStalled) {
      // The read end stays open in the parent until the run ends, so writes block once the pipe is
      // full instead of failing.
      dup2(stalled[1], 1);
      close(stalled[0]);
      close(stalled[1]);
    } else if (o.stdoutToClosedPipe) {
      // Only the duplicated write end survives, so writes to standard output find no reader.
      int dead[2];
      if (pipe(dead) != 0) childFail("pipe");
      dup2(dead[1], 1);
      close(dead[0]);
      close(dead[1]);
    } else {
      dup2(outPipe[1], 1);
    }
    if (o.closeStderr) {
      close(2);
    } else {
      dup2(errPipe[1], 2);
    }
    // Every original pipe descriptor is closed; a stray write end kept here would stop the parent
    // from seeing end of file.
    close(outPipe[0]);
    close(outPipe[1]);
    close(errPipe[0]);
    close(errPipe[1]);
    if (!o.cwd.empty() && chdir(o.cwd.c_str()) != 0) childFail("chdir");
    if (o.noFileLimit > 0) {
      // Soft and hard limits are equal, so the program cannot raise them.
      rlimit rl{static_cast<rlim_t>(o.noFileLimit), static_cast<rlim_t>(o.noFileLimit)};
      if (setrlimit(RLIMIT_NOFILE, &rl) != 0) childFail("setrlimit");
    }
    if (o.fileSizeLimit >= 0) {
      rlimit rl{static_cast<rlim_t>(o.fileSizeLimit), static_cast<rlim_t>(o.fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &rl) != 0) childFail("setrlimit");
    }
    // Only when effectively root. Groups are dropped first and the gid set before the uid, because
    // after setuid the process may no longer change them.
    if (o.asNobody && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobodyId) != 0 || setuid(kNobodyId) != 0)) {
      childFail("becoming nobody");
    }
    // argv[0] is taken as a path; execve searches no PATH.
    execve(argv[0], argv.data(), envp.data());
    childFail("execve");
  }

  // The parent's write ends are closed, so reads see end of file once the child and its
  // descendants close theirs.
  close(outPipe[1]);
  close(errPipe[1]);
  if (inPipe[0] >= 0) close(inPipe[0]);
  if (stalled[1] >= 0) close(stalled[1]);

  ProcessResult result;
  std::size_t written = 0;
  int inFd = inPipe[1];
  if (inFd >= 0) {
    // Non-blocking, so a child that never reads cannot stall the loop. With no data the pipe is
    // closed at once and the child reads end of file.
    fcntl(inFd, F_SETFL, O_NONBLOCK);
    if (o.stdinData.empty()) {
      close(inFd);
      inFd = -1;
    }
  }
  const long long start = nowMs();
  // With neither a signal nor an action there is nothing to wait for, so the readiness checks are
  // skipped from the start.
  bool signalled = o.signalToSend == 0 && !o.actWhenThere;
  bool outOpen = true, errOpen = true;
  int status = 0;
  bool exited = false;
  // A write to a child that closed its input then fails with EPIPE instead of ending the test.
  signal(SIGPIPE, SIG_IGN);
  // Loops until both output pipes reach end of file and the child is reaped.
  while (outOpen || errOpen || !exited) {
    pollfd fds[3];
    int n = 0;
    if (outOpen) fds[n++] = {outPipe[0], POLLIN, 0};
    if (errOpen) fds[n++] = {errPipe[0], POLLIN, 0};
    if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
    poll(fds, n, 10);
    char buf[65536];
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == inFd) {
        const ssize_t w = write(inFd, o.stdinData.data() + written, o.stdinData.size() - written);
        if (w > 0) written += static_cast<std::size_t>(w);
        // Any failure but EAGAIN, such as EPIPE, gives up the remaining data so that the pipe gets
        // closed.
        if (w < 0 && errno != EAGAIN) written = o.stdinData.size();
        if (written == o.stdinData.size()) {
          close(inFd);
          inFd = -1;
        }
        continue;
      }
      const ssize_t r = read(fds[i].fd, buf, sizeof buf);
      if (r <= 0) {
        if (fds[i].fd == outPipe[0]) outOpen = false; else errOpen = false;
      } else if (fds[i].fd == outPipe[0]) {
        result.out.append(buf, static_cast<std::size_t>(r));
      } else {
        result.err.append(buf, static_cast<std::size_t>(r));
      }
    }
    // Reaped at most once; status is decoded after the loop.
    if (!exited && waitpid(pid, &status, WNOHANG) == pid) exited = true;
    if (!signalled && !exited) {
      // Cheap test first: && stops before the /proc reads while the expected output is missing.
      // With signalToSend 0 the signal check is skipped.
      const bool due = (o.signalWhenOutputContains.empty() ||
                        result.out.find(o.signalWhenOutputContains) != std::string::npos) &&
                       runsTheProgram(pid) &&
                       (o.signalToSend == 0 || o.signalLeftToDefault ||
                        signalTakenOver(pid, o.signalToSend)) &&
                       sleepsAt(pid, o.signalWhenWaiting);
      if (due) {
        if (o.signalToSend != 0) {
          kill(pid, o.signalToSend);
        } else {
          // Runs in the parent while the loop waits, and at most once, since signalled is then
          // set.
          o.actWhenThere();
        }
        signalled = true;
      }
    }
    if (!exited && nowMs() - start > o.timeoutMs) {
      // The whole group is killed, and again every pass until waitpid reports the exit.
      kill(-pid, SIGKILL);
      result.timedOut = true;
    }
    // A descendant holding a pipe open could keep the loop reading after the exit; one second past
    // the timeout it stops.
    if (exited && (outOpen || errOpen) && nowMs() - start > o.timeoutMs + 1000) break;
  }
  if (inFd >= 0) close(inFd);
  if (stalled[0] >= 0) close(stalled[0]);
  close(outPipe[0]);
  close(errPipe[0]);
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.termSignal = WTERMSIG(status);
  }
  return result;
}

ProcessResult runMeasuringPeakMemory(ProcessOptions o, long* peakKb) {
  const TempDir dir;
  const std::string report = dir.file("peak");
  // time becomes argv[0], so the program is its child; -o keeps the figure out of the captured
  // standard error.
  o.argv.insert(o.argv.begin(), {"/usr/bin/time", "-f", "%M", "-o", report});
  const ProcessResult result = runProcess(o);
  // time's file ends with the figure, after a line on a status other than 0.
  std::istringstream lines(fileExists(report) ? readFile(report) : "");
  std::string line, last;
  while (std::getline(lines, line)) {
    if (!line.empty()) last = line;
  }
  char* end = nullptr;
  *peakKb = std::strtol(last.c_str(), &end, 10);
  // Only a last line made wholly of digits counts: "12345" gives 12345, a line of words leaves end
  // at its start and gives -1.
  if (last.empty() || *end != '\0') *peakKb = -1;
  return result;
}

ProcessResult runWithOutputFifo(ProcessOptions o, const std::string& fifo,
                                const std::function<void()>& atOutput, std::string* written) {
  int reader = -1;
  // No signal is sent; the wait ends with the action, once the tool blocks in open on its output.
  o.signalToSend = 0;
  o.signalWhenWaiting = WaitPoint::kOpen;
  o.actWhenThere = [&] {
    atOutput();
    // After atOutput, opening the reading end lets the tool's pending open for writing complete;
    // reader is captured by reference for use after the run.
    reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  };
  const ProcessResult result = runProcess(o);
  written->clear();
  if (reader >= 0) {
    char buf[4096];
    // Read after the run has ended, until a read returns 0 or fails.
    for (ssize_t n; (n = read(reader, buf, sizeof buf)) > 0;) written->append(buf, n);
    close(reader);
  }
  return result;
}

bool waitUntil(const std::function<bool()>& condition, int deadlineMs) {
  const long long start = nowMs();
  // Checked before any wait, so a condition already true returns at once.
  while (!condition()) {
    if (nowMs() - start > deadlineMs) return false;
    // A poll with no descriptors sleeps 1 ms.
    poll(nullptr, 0, 1);
  }
  return true;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "pawedge-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place and creates the directory with mode 0700.
  if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Restore permissions a test may have taken away, then remove. Never
  // through a symbolic link: it may point outside (a test's link to
  // /dev/null once made the device 0700 for the whole machine).
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Gives 0700 back so remove_all can enter and delete what a test made unreadable; errors stay
    // in ec, so the destructor does not throw.
    if (!it->is_symlink(ec)) chmod(it->path().c_str(), 0700);
  }
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened gives an empty string.
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << contents;
}

bool fileExists(const std::string& path) {
  struct stat st;
  // lstat, so a symbolic link counts even when its target is gone.
  return lstat(path.c_str(), &st) == 0;
}

// PAWEDGE_BIN and PAWEDGE_SOURCE in the environment override the paths of
// the build that compiled this file.
std::string pawedgeBinary() {
  const char* bin = std::getenv("PAWEDGE_BIN");
  return bin != nullptr ? bin : PAWEDGE_BUILT_PROGRAM;
}

std::string sourcePath(const std::string& relative) {
  const char* src = std::getenv("PAWEDGE_SOURCE");
  return (src != nullptr ? std::string(src) : std::string(PAWEDGE_SOURCE_DIR)) + "/" + relative;
}

std::string runningProgramName() {
  const std::string full = std::filesystem::read_symlink("/proc/self/exe").string();
  // With no '/', rfind gives npos, npos + 1 wraps to 0, and the whole path is returned.
  return full.substr(full.rfind('/') + 1);
}
