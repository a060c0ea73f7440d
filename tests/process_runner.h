// Runs a program as a child process for end-to-end tests: explicit standard
// input, a cleaned environment, a working directory, captured output and
// exit status. Never lets the child read the test's own standard input.
#ifndef PAWEDGE_TESTS_PROCESS_RUNNER_H_
#define PAWEDGE_TESTS_PROCESS_RUNNER_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Where a child's main thread sleeps, read from /proc/PID/syscall: the
// system call it is blocked in, and the task state.
enum class WaitPoint {
  kAnywhere,       // no condition
  kOpen,           // blocked in open(2)/openat(2): a FIFO with no other end
  kWrite,          // blocked writing: in write(2), or in poll(2) waiting for room
  kRead,           // blocked reading: in read(2), a pipe or FIFO with nothing to read
};

struct ProcessOptions {
  std::vector<std::string> argv;   // argv[0] is the program path
  std::string cwd;                 // empty: the test's directory
  std::string stdinData;           // fed through a pipe unless stdinPath is set
  std::string stdinPath;           // a file opened as standard input
  bool stdinIsDirectory = false;   // stdinPath names a directory (opened O_RDONLY)
  bool closeStdout = false;        // start the child with standard output closed
  bool closeStderr = false;        // start the child with standard error closed
  bool stdoutStalled = false;      // standard output: a pipe nobody reads (writes block once full)
  bool stdoutToClosedPipe = false; // standard output: a pipe whose reader has gone
  // Added to the environment after every FORT*, FOR_* and TBK_* variable of
  // the test's own environment has been removed.
  std::vector<std::pair<std::string, std::string>> env;
  int noFileLimit = 0;             // RLIMIT_NOFILE for the child when > 0
  long long fileSizeLimit = -1;    // RLIMIT_FSIZE in bytes for the child when >= 0
  // Run as nobody (uid and gid 65534) when the test runs as root, so that
  // permission bits count; an ordinary user runs as itself.
  bool asNobody = false;
  // Signal dispositions the child starts with: all default unless listed.
  std::vector<int> ignoredSignals;
  // When > 0: send this signal once the child is observably where the
  // test means it to be: it runs the program (not the runner's fork), has
  // taken the signal over (blocked, caught or ignored, /proc/PID/status;
  // not waited for when `signalLeftToDefault`), has shown
  // `signalWhenOutputContains` on its standard output when that is set, and
  // its main thread sleeps at `signalWhenWaiting`. Never after a fixed time:
  // a loaded machine may take seconds to get there.
  int signalToSend = 0;
  std::string signalWhenOutputContains;
  WaitPoint signalWhenWaiting = WaitPoint::kAnywhere;
  bool signalLeftToDefault = false;  // the program leaves this signal alone
  // When set, called once instead of sending a signal, when the child is
  // where the conditions above say (with signalToSend 0): for a test that
  // changes what the child reads while it waits, e.g. between two readings.
  std::function<void()> actWhenThere;
  // The child is killed after this long (and the result says timedOut); a
  // deadline that only a hung child reaches, even on a loaded machine.
  int timeoutMs = 60000;
};

struct ProcessResult {
  int exitStatus = -1;   // exit status, or -1 when ended by a signal
  int termSignal = 0;    // the signal that ended it, or 0
  bool timedOut = false;
  std::string out;       // standard output
  std::string err;       // standard error
};

ProcessResult runProcess(const ProcessOptions& options);

// Runs the program as runProcess does, as a child of /usr/bin/time, and
// sets *peakKb to its largest resident set in KiB (-1 when time could not
// tell). Not the runner's own child: a fork copies this test's memory into
// the child's count until the program replaces it, so a peak taken there
// would be the test's, not the program's.
ProcessResult runMeasuringPeakMemory(ProcessOptions options, long* peakKb);

// Runs a companion tool whose output (-o) is the FIFO `fifo`, made by the
// caller. The tool opens its output after the first reading of its inputs
// and waits there for a reader: `atOutput` runs then (to change an input
// between the two readings), and the reading end is opened after it, so
// the tool goes on. *written gets what reached the FIFO; the result says
// nothing of whether the tool ever waited there, so a test should also see
// that atOutput ran.
ProcessResult runWithOutputFifo(ProcessOptions options, const std::string& fifo,
                                const std::function<void()>& atOutput, std::string* written);

// Waits until `condition` holds, looking again every millisecond; false
// when it still does not after `deadlineMs`. For a test to order itself
// against another thread or process by what it can observe, never by a
// fixed delay.
bool waitUntil(const std::function<bool()>& condition, int deadlineMs = 60000);

// A fresh temporary directory, removed with its contents on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Whole-file helpers for fixtures.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& contents);
bool fileExists(const std::string& path);

// The file name of the program running this test, without its directory.
std::string runningProgramName();

// The built program and the source tree.
std::string pawedgeBinary();
std::string sourcePath(const std::string& relative);

#endif  // PAWEDGE_TESTS_PROCESS_RUNNER_H_
