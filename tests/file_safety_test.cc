// End-to-end runs of the three programs where a file could be lost, torn,
// taken for complete, or shown raw on a terminal: file-size limits with
// SIGXFSZ as the system leaves it, outputs that name an input, the console
// channels' files, a kill during a write, control characters in names and
// titles, files without problems, memory running out, and a signal that
// arrives before main.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/process_runner.h"
#include "tests/program_run.h"

namespace {

ProcessResult runIn(const std::string& cwd, std::vector<std::string> argv) {
  ProcessOptions o;
  o.argv = std::move(argv);
  o.cwd = cwd;
  return runProcess(o);
}

std::set<std::string> entries(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

// Offsets just after each `end` in bytes.
std::vector<std::size_t> endsOf(const std::string& bytes, const std::string& end) {
  std::vector<std::size_t> ends;
  for (std::size_t at = bytes.find(end); at != std::string::npos; at = bytes.find(end, at + 1)) {
    ends.push_back(at + end.size());
  }
  return ends;
}

// True when text holds a byte below 0x20 other than a line feed, DEL, a C1
// control (U+0080..U+009F) or a bidirectional formatting character.
bool holdsRawControls(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b < 0x20 && b != '\n') || b == 0x7F) return true;
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
    if (b == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
    if (b == 0xE2 && next == 0x80 && third >= 0xAA && third <= 0xAE) return true;
    if (b == 0xE2 && next == 0x81 && third >= 0xA6 && third <= 0xA9) return true;
  }
  return false;
}

// walls.dat of n walls, each with the first worked example's values.
std::string walls(int n) { return longInputFile(n); }

// A file-size limit that a companion's output crosses: the write fails with
// a message, and the file of that name is what it was before the run. The
// limits fall on and around the output's line ends (a row of a table, a
// line of an SVG), where a cut file would read as complete; SIGXFSZ keeps
// the disposition the system gives it.
TEST(FileSizeLimit, ACompanionSaysSoAndLeavesTheEarlierFile) {
  static const struct {
    const char* name;
    std::vector<std::string> args;  // after the program
    const char* output;
    const char* lineEnd;
    int status;
  } tools[] = {
      {"check CSV",
       {PAWEDGE_CHECK_BIN, "--format", "csv", "-o", "out.csv", "walls.dat"},
       "out.csv",
       "\r\n",
       2},
      {"check text", {PAWEDGE_CHECK_BIN, "-o", "out.txt", "walls.dat"}, "out.txt", "\n", 2},
      {"draw SVG", {PAWEDGE_DRAW_BIN, "walls.dat"}, "walls-1.svg", "\n", 1},
      {"draw PNG", {PAWEDGE_DRAW_BIN, "--format", "png", "walls.dat"}, "walls-1.png", "IDAT", 1},
  };
  for (const auto& t : tools) {
    SCOPED_TRACE(t.name);
    TempDir reference;
    writeFile(reference.file("walls.dat"), walls(40));
    ASSERT_NE(runIn(reference.path(), t.args).exitStatus, 2);
    const std::string full = readFile(reference.file(t.output));
    const std::vector<std::size_t> ends = endsOf(full, t.lineEnd);
    ASSERT_GE(ends.size(), 3u);
    const std::size_t middle = ends[ends.size() / 2];
    for (const std::size_t limit : {ends[0], middle - 1, middle, middle + 1, full.size() - 1}) {
      SCOPED_TRACE("limit " + std::to_string(limit));
      TempDir run;
      writeFile(run.file("walls.dat"), walls(40));
      writeFile(run.file(t.output), "the earlier file\n");
      const std::set<std::string> before = entries(run.path());
      ProcessOptions o;
      o.argv = t.args;
      o.cwd = run.path();
      o.fileSizeLimit = static_cast<long long>(limit);
      const ProcessResult r = runProcess(o);
      EXPECT_EQ(r.termSignal, 0);
      EXPECT_EQ(r.exitStatus, t.status);
      EXPECT_EQ(r.err,
                std::string(t.args[0] == PAWEDGE_CHECK_BIN ? "pawedge-check" : "pawedge-draw") +
                    ": cannot write " + t.output + ": File too large\n");
      EXPECT_EQ(readFile(run.file(t.output)), "the earlier file\n");
      EXPECT_EQ(entries(run.path()), before);
    }
  }
}

TEST(OutputIsAnInput, RefusedWhateverItsSpellingAndNothingIsTouched) {
  static const struct {
    const char* name;
    std::vector<std::string> args;  // after the program
    const char* message;
  } cases[] = {
      {"check, the same name",
       {PAWEDGE_CHECK_BIN, "-o", "w.dat", "w.dat"},
       "pawedge-check: cannot write w.dat: it is the input file w.dat\n"},
      {"check, ./",
       {PAWEDGE_CHECK_BIN, "--format", "csv", "-o", "./w.dat", "w.dat"},
       "pawedge-check: cannot write ./w.dat: it is the input file w.dat\n"},
      {"check, a symbolic link",
       {PAWEDGE_CHECK_BIN, "-o", "link.dat", "other.dat", "w.dat"},
       "pawedge-check: cannot write link.dat: it is the input file w.dat\n"},
      {"check, a hard link",
       {PAWEDGE_CHECK_BIN, "-o", "hard.dat", "w.dat"},
       "pawedge-check: cannot write hard.dat: it is the input file w.dat\n"},
      {"draw, a drawing's name linked to the input",
       {PAWEDGE_DRAW_BIN, "w.dat"},
       "pawedge-draw: cannot write w-2.svg: it is the input file w.dat\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string input = walls(3);
    writeFile(dir.file("w.dat"), input);
    writeFile(dir.file("other.dat"), input);
    ASSERT_EQ(symlink("w.dat", dir.file("link.dat").c_str()), 0);
    ASSERT_EQ(link(dir.file("w.dat").c_str(), dir.file("hard.dat").c_str()), 0);
    ASSERT_EQ(symlink("w.dat", dir.file("w-2.svg").c_str()), 0);
    const std::set<std::string> before = entries(dir.path());
    const ProcessResult r = runIn(dir.path(), c.args);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(dir.file("w.dat")), input);
    EXPECT_EQ(readFile(dir.file("other.dat")), input);
    EXPECT_EQ(entries(dir.path()), before);
  }
}

// A device named as the output is written as it is: never renamed over,
// it stays a device. (No test links to a device from its temporary
// directory: TempDir's clean-up changes modes through links.)
TEST(OutputIsADevice, WrittenAsItIsAndNeverReplaced) {
  TempDir dir;
  writeFile(dir.file("w.dat"), walls(2));
  for (const char* output : {"/dev/null", "/dev/stdout"}) {
    SCOPED_TRACE(output);
    const ProcessResult r = runIn(dir.path(), {PAWEDGE_CHECK_BIN, "-o", output, "w.dat"});
    EXPECT_EQ(r.exitStatus, 1) << r.err;  // the worked example's warnings
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.find("2 problems, 2 with warnings") != std::string::npos,
              std::string(output) == "/dev/stdout");
    struct stat st;
    ASSERT_EQ(lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"w.dat"});
  }
}

// FORT6 naming the input file, FOR_PRINT or FORT6 naming the report file:
// the channel connected later is refused with condition 10, before its
// file is touched; the input file and the report file keep their bytes.
TEST(ConsoleChannelFiles, NeverTheInputFileOrTheReportFile) {
  static const struct {
    const char* name;
    const char* variable;
    const char* file;  // the variable's value
    const char* stdinData;
    int unit;  // of the refused channel
    const char* refused;
    const char* consoleFileEnd;  // FOR_PRINT's file ends with this line
  } cases[] = {
      {"FORT6 names the input file", "FORT6", "w.dat", "w.dat\no.rpt\nY\n", 6, "w.dat", nullptr},
      {"FOR_PRINT names the existing report file", "FOR_PRINT", "o.rpt", "w.dat\no.rpt\nY\n", 6,
       "o.rpt", " ENTER OUTPUT FILE NAME:\r\n"},
  };
  const std::string input = std::string("WALL 1\n") + kProblem + "\nEND\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    writeFile(run.file("w.dat"), input);
    writeFile(run.file("o.rpt"), "old report\r\n");
    const ProcessResult r = runProcess(
        programIn(run, c.stdinData, {{c.variable, c.file}, {"FOR_DISABLE_STACK_TRACE", "1"}}));
    EXPECT_EQ(r.exitStatus, 10);
    EXPECT_EQ(r.err, severe(10, "cannot overwrite existing file, unit " + std::to_string(c.unit) +
                                    ", file " + run.real + "/" + c.refused));
    EXPECT_FALSE(fileExists(run.file("r.rpt")));
    if (c.consoleFileEnd == nullptr) {
      EXPECT_EQ(readFile(run.file("w.dat")), input);
      EXPECT_EQ(readFile(run.file("o.rpt")), "old report\r\n");
      continue;
    }
    // The file FOR_PRINT names holds the console lines alone, whole: no
    // record of the report, nothing read back as input.
    const std::string console = readFile(run.file(c.file));
    EXPECT_TRUE(console.ends_with(c.consoleFileEnd)) << console;
    EXPECT_EQ(console.find("HORIZONTAL COMPONENT"), std::string::npos) << console;
    EXPECT_EQ(readFile(run.file("w.dat")), input);
  }
}

// A file that the run reads is never written, whichever variable names it,
// by whichever name, before or after the dialogue names it: the input file,
// and the answers FORT5 reads. A channel that would write it is refused as
// ever (condition 10); a diagnostic that FORT0 or FOR_DIAGNOSTIC_LOG_FILE
// would have put into it is on standard error. The input ends without its
// last separator line, so that a run that reads it ends with a diagnostic.
TEST(InputFiles, NoChannelWritesOne) {
  static const struct {
    const char* name;
    Env env;                // names relative to the run directory
    const char* stdinData;  // nullptr: "in.dat\n", and standard input stays open
    int status;
    const char* diagnostic;  // after the file's directory
  } cases[] = {
      {"FOR_PRINT, the same name",
       {{"FOR_PRINT", "in.dat"}},
       "in.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/in.dat"},
      {"FOR_PRINT, ./ before the name",
       {{"FOR_PRINT", "./in.dat"}},
       "in.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/in.dat"},
      {"FOR_PRINT, a symbolic link",
       {{"FOR_PRINT", "link.dat"}},
       "in.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/in.dat"},
      {"FOR_PRINT, answered by a symbolic link",
       {{"FOR_PRINT", "in.dat"}},
       "link.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/link.dat"},
      {"FOR_PRINT, a hard link",
       {{"FOR_PRINT", "hard.dat"}},
       "in.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/in.dat"},
      {"FOR_PRINT, answered by a hard link",
       {{"FOR_PRINT", " in.dat "}},
       "./hard.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/hard.dat"},
      {"FORT6, a hard link",
       {{"FORT6", "hard.dat"}},
       "in.dat\nexists.txt\nY\n",
       10,
       "cannot overwrite existing file, unit 6, file {dir}/hard.dat"},
      {"FORT0, the same name",
       {{"FORT0", "in.dat"}},
       "in.dat\nr.rpt\n",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      {"FORT0, a symbolic link",
       {{"FORT0", "link.dat"}},
       "in.dat\nr.rpt\n",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      {"FORT0, a hard link",
       {{"FORT0", "./hard.dat"}},
       "in.dat\nr.rpt\n",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      {"the log file, the same name",
       {{"FOR_DIAGNOSTIC_LOG_FILE", "in.dat"}},
       "in.dat\nr.rpt\n",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      {"the log file, a symbolic link",
       {{"FOR_DIAGNOSTIC_LOG_FILE", "link.dat"}},
       "in.dat\nr.rpt\n",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      {"the log file, a hard link",
       {{"FOR_DIAGNOSTIC_LOG_FILE", "hard.dat"}},
       "./in.dat\nr.rpt\n",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      {"FORT0 and the log file naming the answers FORT5 reads",
       {{"FORT5", "answers.txt"},
        {"FORT0", "answers.txt"},
        {"FOR_DIAGNOSTIC_LOG_FILE", "./answers.txt"}},
       "",
       24,
       "end-of-file during read, unit 7, file {dir}/in.dat"},
      // The input is refused, never connected, and still no diagnostic
      // goes into it.
      {"FOR_PRINT, FORT0 and the log file at once",
       {{"FOR_PRINT", "in.dat"}, {"FORT0", "link.dat"}, {"FOR_DIAGNOSTIC_LOG_FILE", "hard.dat"}},
       "in.dat\nr.rpt\n",
       10,
       "cannot overwrite existing file, unit 7, file {dir}/in.dat"},
      // A control event's diagnostic, written on the signal thread.
      {"FORT0, control-C at the report-file name", {{"FORT0", "in.dat"}}, nullptr, 130, nullptr},
  };
  const std::string input = std::string("WALL 1\n") + kProblem + "\n";
  const std::string answers = "in.dat\nr.rpt\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    writeFile(run.file("in.dat"), input);
    ASSERT_EQ(symlink("in.dat", run.file("link.dat").c_str()), 0);
    ASSERT_EQ(link(run.file("in.dat").c_str(), run.file("hard.dat").c_str()), 0);
    writeFile(run.file("answers.txt"), answers);
    Env env = c.env;
    env.push_back({"FOR_DISABLE_STACK_TRACE", "1"});
    ProcessOptions options = programIn(run, c.stdinData != nullptr ? c.stdinData : "", env);
    int stdinWriter = -1;
    if (c.stdinData == nullptr) {
      // Standard input stays open, so that the run waits for the name.
      const std::string fifo = run.file("stdin");
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      stdinWriter = open(fifo.c_str(), O_RDWR);
      ASSERT_GE(stdinWriter, 0);
      ASSERT_EQ(write(stdinWriter, "in.dat\n", 7), 7);
      options.stdinPath = fifo;
      options.signalToSend = SIGINT;
      options.signalWhenOutputContains = kReportPrompt;
    }
    const ProcessResult r = runProcess(options);
    if (stdinWriter >= 0) close(stdinWriter);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_EQ(r.err, c.diagnostic != nullptr
                         ? severe(c.status, std::regex_replace(c.diagnostic,
                                                               std::regex("\\{dir\\}"), run.real))
                         : eventLine("control-C"));
    EXPECT_EQ(readFile(run.file("in.dat")), input);
    EXPECT_EQ(readFile(run.file("answers.txt")), answers);
    EXPECT_EQ(readFile(run.file("exists.txt")), "old report\n");
  }
}

// FOR_PRINT's first lines wait for the input file's name; a run that ends
// before it still leaves them in FOR_PRINT's file, whole and ahead of a
// diagnostic that FORT0 or the log file puts into the same file, whichever
// thread writes it (a condition on the run's, control-C on the signal
// thread's). The file's old bytes are gone, as ever.
TEST(InputFiles, ConsoleLinesHeldForTheInputComeBeforeADiagnostic) {
  static const struct {
    const char* name;
    const char* variable;    // names FOR_PRINT's file too
    const char* stdinData;   // nullptr: nothing, and standard input stays open
    std::string diagnostic;  // "{dir}" is the run directory
  } cases[] = {
      {"FORT0, a missing input file", "FORT0", "missing.dat\n",
       severe(29, "file not found, unit 7, file {dir}/missing.dat")},
      {"the log file, a missing input file", "FOR_DIAGNOSTIC_LOG_FILE", "missing.dat\n",
       severe(29, "file not found, unit 7, file {dir}/missing.dat")},
      {"FORT0, control-C at the input file's name", "FORT0", nullptr, eventLine("control-C")},
  };
  RunDir reference;
  ASSERT_EQ(runProcess(programIn(reference, "", {{"FOR_PRINT", "console.txt"}})).exitStatus, 24);
  const std::string prompt = readFile(reference.file("console.txt"));
  ASSERT_TRUE(prompt.ends_with(":\r\n")) << prompt;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    writeFile(run.file("console.txt"), "old console lines, longer than the prompt\n" + prompt);
    ProcessOptions options = programIn(run, c.stdinData != nullptr ? c.stdinData : "",
                                       {{"FOR_PRINT", "console.txt"},
                                        {c.variable, "console.txt"},
                                        {"FOR_DISABLE_STACK_TRACE", "1"}});
    int stdinWriter = -1;
    if (c.stdinData == nullptr) {
      const std::string fifo = run.file("stdin");
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      stdinWriter = open(fifo.c_str(), O_RDWR);
      ASSERT_GE(stdinWriter, 0);
      options.stdinPath = fifo;
      options.signalToSend = SIGINT;
      options.signalWhenWaiting = WaitPoint::kRead;
    }
    const ProcessResult r = runProcess(options);
    if (stdinWriter >= 0) close(stdinWriter);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(readFile(run.file("console.txt")),
              prompt + std::regex_replace(c.diagnostic, std::regex("\\{dir\\}"), run.real));
  }
}

// A child started on its own, so that the test can stop it where it is and
// look at it: standard output (unless stdoutFd is given) and error go to
// files outside the watched directory.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::string& cwd, const TempDir& logs,
        int stdoutFd = -1)
      : errPath_(logs.file("err.txt")) {
    pid_ = fork();
    if (pid_ != 0) return;
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const int out = open(logs.file("out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int in = open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || in < 0 || chdir(cwd.c_str()) != 0) _exit(127);
    dup2(in, 0);
    dup2(stdoutFd >= 0 ? stdoutFd : out, 1);
    dup2(err, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  pid_t pid() const { return pid_; }
  std::string err() const { return readFile(errPath_); }

 private:
  pid_t pid_;
  std::string errPath_;
};

// Whether `signal` is blocked in the process, from /proc/PID/status.
bool blockedIn(pid_t pid, int signal) {
  std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigBlk:", 0) == 0) {
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    }
  }
  return false;
}

// A companion killed during its write, in two ways. At once: the signal
// goes out at the first change in the tool's directory, wherever the tool
// then is. Stopped first: the tool is stopped (SIGSTOP) at each change
// until it is found with an output in flight (a file beside the outputs,
// or an output that is neither its earlier file nor the whole new one) and
// the signal not blocked; then the signal, which must leave that output's
// earlier file. Either way every output name holds its earlier file or the
// whole new one, and nothing else is left in the directory.
TEST(KilledDuringTheWrite, TheEarlierFileStaysAndNoTemporaryFileIsLeft) {
  static const struct {
    const char* name;
    std::vector<std::string> args;
    int problems;
    const char* output;  // nullptr: the drawings walls-<n>.svg
  } tools[] = {
      {"check", {PAWEDGE_CHECK_BIN, "-o", "out.txt", "walls.dat"}, 3000, "out.txt"},
      {"draw", {PAWEDGE_DRAW_BIN, "walls.dat"}, 30, nullptr},
  };
  for (const auto& t : tools) {
    std::vector<std::string> outputs;
    if (t.output != nullptr) outputs.push_back(t.output);
    for (int n = 1; t.output == nullptr && n <= t.problems; ++n) {
      outputs.push_back("walls-" + std::to_string(n) + ".svg");
    }
    TempDir reference;
    writeFile(reference.file("walls.dat"), walls(t.problems));
    ASSERT_NE(runIn(reference.path(), t.args).exitStatus, 2) << t.name;
    std::map<std::string, std::string> complete;
    for (const std::string& name : outputs) complete[name] = readFile(reference.file(name));

    for (const bool stopFirst : {false, true}) {
      for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(std::string(t.name) + ", " + strsignal(sig) +
                     (stopFirst ? ", stopped first" : ", at once"));
        bool killed = false;
        for (int attempt = 0; attempt < 20 && !killed; ++attempt) {
          TempDir run, logs;
          writeFile(run.file("walls.dat"), walls(t.problems));
          std::map<std::string, std::string> earlier;
          for (const std::string& name : outputs) {
            earlier[name] = "earlier " + name + "\n";
            writeFile(run.file(name), earlier[name]);
          }
          const std::set<std::string> names = entries(run.path());
          const int watch = inotify_init1(IN_CLOEXEC);
          ASSERT_GE(watch, 0);
          ASSERT_GE(inotify_add_watch(watch, run.path().c_str(), IN_CREATE | IN_MODIFY), 0);
          const Child child(t.args, run.path(), logs);
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
          int status = 0;
          bool ended = false;
          while (!ended && std::chrono::steady_clock::now() < deadline) {
            pollfd p{watch, POLLIN, 0};
            if (poll(&p, 1, 100) != 1) {
              ended = waitpid(child.pid(), &status, WNOHANG) == child.pid();
              continue;
            }
            char events[65536];
            if (read(watch, events, sizeof events) <= 0) continue;
            if (stopFirst) {
              kill(child.pid(), SIGSTOP);
              if (waitpid(child.pid(), &status, WUNTRACED) != child.pid() || !WIFSTOPPED(status)) {
                ended = true;
                continue;
              }
              bool inFlight = entries(run.path()) != names;
              for (const std::string& name : outputs) {
                const std::string now = readFile(run.file(name));
                inFlight = inFlight || (now != earlier[name] && now != complete[name]);
              }
              killed = inFlight && !blockedIn(child.pid(), sig);
            } else {
              killed = true;
            }
            if (killed) kill(child.pid(), sig);
            if (stopFirst) kill(child.pid(), SIGCONT);
            if (killed) ended = waitpid(child.pid(), &status, 0) == child.pid();
          }
          close(watch);
          if (!ended) {
            kill(child.pid(), SIGKILL);
            waitpid(child.pid(), &status, 0);
            FAIL() << "the tool did not end within the deadline";
          }
          if (!killed) continue;  // never caught with its output in flight: again
          EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
          EXPECT_EQ(child.err(), "");
          int kept = 0;
          for (const std::string& name : outputs) {
            const std::string now = readFile(run.file(name));
            kept += now == earlier[name];
            EXPECT_TRUE(now == earlier[name] || now == complete[name])
                << name << " holds " << now.size() << " bytes";
          }
          if (stopFirst) {
            EXPECT_GE(kept, 1);  // the one in flight
          }
          EXPECT_EQ(entries(run.path()), names);
        }
        EXPECT_TRUE(killed) << "never found the tool with its output in flight";
      }
    }
  }
}

TEST(TerminalSafety, NamesAndTitlesNeverActOnTheTerminal) {
  TempDir dir;
  // A title with the one-character CSI and a right-to-left override.
  writeFile(dir.file("w.dat"),
            "WALL \xC2\x9B"
            "2J \xE2\x80\xAE"
            "evil\n" +
                std::string(kProblem) + "\nEND\n");
  writeFile(dir.file("\xE2\x80\xAE.dat"), walls(1));
  static const struct {
    const char* name;
    std::vector<std::string> args;
    bool inStandardOutput;  // the text to look at is the output, not the message
    const char* expected;   // a piece of it
  } cases[] = {
      {"draw: an input name",
       {PAWEDGE_DRAW_BIN, "no\033]0;X\007.dat"},
       false,
       "pawedge-draw: cannot open no\\033]0;X\\007.dat: "},
      {"draw: a --format value",
       {PAWEDGE_DRAW_BIN, "--format", "s\033[2Jvg", "w.dat"},
       false,
       "unknown format 's\\033[2Jvg'"},
      {"draw: an -o value",
       {PAWEDGE_DRAW_BIN, "-o", "d\007ir", "w.dat"},
       false,
       "pawedge-draw: cannot write d\\007ir/w-1.svg: "},
      {"check: an input name",
       {PAWEDGE_CHECK_BIN, "\033[2J.dat"},
       false,
       "pawedge-check: cannot open \\033[2J.dat: "},
      {"check: a title's C1 and bidirectional characters",
       {PAWEDGE_CHECK_BIN, "w.dat"},
       true,
       "WALL \\u{9b}2J \\u{202e}evil"},
      {"check: a bidirectional override in a file name",
       {PAWEDGE_CHECK_BIN, "\xE2\x80\xAE.dat"},
       true,
       "\\u{202e}.dat, line 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult r = runIn(dir.path(), c.args);
    const std::string& text = c.inStandardOutput ? r.out : r.err;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    EXPECT_FALSE(holdsRawControls(r.out)) << r.out;
    EXPECT_FALSE(holdsRawControls(r.err)) << r.err;
  }
}

TEST(TextTable, AVeryLongTitleIsCutThereAndWholeInCsvAndJson) {
  TempDir dir;
  const std::string title(4000, 'T');
  writeFile(dir.file("w.dat"), title + "\n" + kProblem + "\nSHORT\n" + kProblem + "\nEND\n");
  const ProcessResult text = runIn(dir.path(), {PAWEDGE_CHECK_BIN, "--format", "wide", "w.dat"});
  EXPECT_EQ(text.exitStatus, 1) << text.err;
  for (const std::size_t end : endsOf(text.out, "\n")) {
    const std::size_t start = text.out.rfind('\n', end - 2);
    EXPECT_LT(end - (start == std::string::npos ? 0 : start), 450u);  // far from 4000
  }
  EXPECT_NE(text.out.find(std::string(59, 'T') + "\xE2\x80\xA6"), std::string::npos);
  for (const char* format : {"csv", "json"}) {
    const ProcessResult r = runIn(dir.path(), {PAWEDGE_CHECK_BIN, "--format", format, "w.dat"});
    EXPECT_NE(r.out.find(title), std::string::npos) << format;
  }
}

TEST(NoProblems, AFileWithNoProblemIsNeverASuccess) {
  static const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"carriage returns alone", std::string("WALL 1\r") + kProblem + "\rEND\r"},
      {"one long line", "WALL 1 " + std::string(100000, 'x')},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    TempDir dir;
    writeFile(dir.file("w.dat"), f.bytes);
    for (const char* format : {"text", "csv", "json"}) {
      SCOPED_TRACE(format);
      const ProcessResult r = runIn(dir.path(), {PAWEDGE_CHECK_BIN, "--format", format, "w.dat"});
      EXPECT_EQ(r.exitStatus, 1);
      EXPECT_EQ(r.err, "");
      EXPECT_NE(r.out.find("no-problems"), std::string::npos) << r.out;
    }
    const ProcessResult r = runIn(dir.path(), {PAWEDGE_DRAW_BIN, "w.dat"});
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_TRUE(r.err.starts_with("pawedge-draw: w.dat: no-problems: the file holds no problem"))
        << r.err;
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"w.dat"});
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Problems with 4 KB titles fed through a FIFO until pawedge-check, under a
// small address-space limit, stops reading.
TEST(OutOfMemory, OneLineAndStatusTwo) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves more than the limit";
  if (!fileExists("/usr/bin/prlimit")) GTEST_SKIP() << "prlimit is not installed";
  TempDir dir;
  const std::string fifo = dir.file("in.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  writeFile(dir.file("out.csv"), "earlier\n");
  std::atomic<bool> fed{false};
  std::thread feeder([&] {
    const int fd = open(fifo.c_str(), O_WRONLY);
    const std::string problem = std::string(4000, 'T') + "\n" + kProblem + "\n";
    for (int i = 0; fd >= 0 && i < 400000; ++i) {
      if (write(fd, problem.data(), problem.size()) < 0) break;  // the reader has gone
      if (i == 399999) fed = true;
    }
    if (fd >= 0) close(fd);
  });
  const ProcessResult r =
      runIn(dir.path(), {"/usr/bin/prlimit", "--as=300000000", "--", PAWEDGE_CHECK_BIN, "--format",
                         "csv", "-o", "out.csv", "in.fifo"});
  feeder.join();
  EXPECT_FALSE(fed) << "all of the input was read";
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err, "pawedge-check: out of memory\n");
  EXPECT_EQ(readFile(dir.file("out.csv")), "earlier\n");
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"in.fifo", "out.csv"}));
}

// A control signal that arrives after the program's first code and before
// main (held there by a preloaded library) waits for the signal thread and
// ends the run as documented; one inherited as ignored stays ignored.
TEST(EarlySignal, WaitsForTheSignalThreadAndGetsItsStatus) {
  static const struct {
    int signal;
    const char* event;  // nullptr: the run ends by the signal, or goes on
    int status;         // the exit status, or the signal that ends the process
    bool ignored;
  } cases[] = {
      {SIGINT, "control-C", 130, false},  {SIGQUIT, "control-BREAK", 1, false},
      {SIGHUP, "window-CLOSE", 2, false}, {SIGTERM, nullptr, SIGTERM, false},
      {SIGHUP, nullptr, 0, true},
  };
  std::string asanOptions = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  asanOptions += ":verify_asan_link_order=0";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignored ? ", ignored" : ""));
    RunDir run;
    ProcessOptions o =
        programIn(run, "three.dat\nreport.txt\n",
                  {{"LD_PRELOAD", HOLD_BEFORE_MAIN_LIB}, {"ASAN_OPTIONS", asanOptions}});
    o.signalToSend = c.signal;
    o.signalWhenOutputContains = "held before main\n";
    if (c.ignored) o.ignoredSignals = {c.signal};
    const ProcessResult r = runProcess(o);
    EXPECT_FALSE(r.timedOut);
    if (c.status == c.signal && c.event == nullptr) {
      EXPECT_EQ(r.termSignal, c.signal);
    } else {
      EXPECT_EQ(r.termSignal, 0);
      EXPECT_EQ(r.exitStatus, c.status);
    }
    EXPECT_EQ(r.err, c.event ? eventLine(c.event) : "");
    EXPECT_EQ(fileExists(run.file("report.txt")), c.ignored);
  }
}

// --help and --version start no signal thread: the control signals that
// the program's first code blocked are given back, so that a control-C
// ends a run whose text waits on a full pipe.
TEST(EarlySignal, HelpWaitingOnItsOutputEndsByControlC) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  fcntl(fds[1], F_SETFL, O_NONBLOCK);
  const std::string block(65536, 'x');
  while (write(fds[1], block.data(), block.size()) > 0) {
  }
  fcntl(fds[1], F_SETFL, 0);
  TempDir logs;
  const Child child({pawedgeBinary(), "--help"}, logs.path(), logs, fds[1]);
  close(fds[1]);
  const std::string wchan = "/proc/" + std::to_string(child.pid()) + "/wchan";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (readFile(wchan).find("pipe_write") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  kill(child.pid(), SIGINT);
  int status = 0;
  while (waitpid(child.pid(), &status, WNOHANG) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  close(fds[0]);  // a run still waiting gets EPIPE and ends
  if (waitpid(child.pid(), &status, WNOHANG) == 0) {
    kill(child.pid(), SIGKILL);
    waitpid(child.pid(), &status, 0);
  }
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
}

}  // namespace
