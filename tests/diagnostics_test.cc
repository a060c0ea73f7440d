// End-to-end runs that end early: a condition met on a channel, or a
// console control event. Each runs the built program in a temporary
// directory and checks the diagnostic stream, the traceback, the report
// file and the exit status.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/process_runner.h"
#include "tests/program_run.h"

namespace {

TEST(ProgramCondition, EndsTheRunWithItsDiagnosticTracebackAndNumber) {
  static const struct {
    const char* name;
    const char* stdinData;
    int status;
    const char* systemText;  // "" for none
    const char* message;     // "{dir}" stands for the run directory
    int filesAfter;          // directory entries after the run
  } cases[] = {
      {"missing input file", "missing.dat\n", 29, "",
       "file not found, unit 7, file {dir}/missing.dat", kFixtureFiles},
      {"end of input at the source question", "", 24, "",
       "end-of-file during read, unit 5, file CONIN$", kFixtureFiles},
      {"end of input at the overwrite question", "two.dat\nexists.txt\n", 24, "",
       "end-of-file during read, unit -4, file CONIN$", kFixtureFiles},
      {"letter in a typed field", " \n    4     2x\n", 64, "",
       "input conversion error, unit 5, file CONIN$", kFixtureFiles},
      {"input file of two lines", "two.dat\nreport.txt\n", 24, "",
       "end-of-file during read, unit 7, file {dir}/two.dat", kFixtureFiles + 1},
      {"report on a full device", "two.dat\n/dev/full\nY\n", 38,
       "runmsg: No space left on device\n", "error during write, unit 6, file /dev/full",
       kFixtureFiles},
      // Replacing the input file being read would lose it and read the
      // report back as problems.
      {"report file names the input file", "three.dat\n./three.dat\nY\n", 10, "",
       "cannot overwrite existing file, unit 6, file {dir}/three.dat", kFixtureFiles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    const ProcessResult r = runProcess(programIn(run, c.stdinData));
    const std::string message =
        std::regex_replace(c.message, std::regex("\\{dir\\}"), run.real);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_TRUE(startsWith(r.err, c.systemText + severe(c.status, message) + kHeader)) << r.err;
    // One diagnostic: closing the channels afterwards raises nothing more.
    EXPECT_EQ(occurrences(r.err, "runmsg: "), c.systemText[0] == '\0' ? 1 : 2) << r.err;
    EXPECT_EQ(run.entries(), c.filesAfter);
    EXPECT_EQ(readFile(run.file("exists.txt")), "old report\n");
    EXPECT_EQ(readFile(run.file("three.dat")), std::string("WALL 1\n") + kProblem + "\nEND\n");
    EXPECT_EQ(r.out.find(kClosingLine), std::string::npos);
  }
}

TEST(ProgramCondition, TwoLineFileKeepsTheFirstProblemsWholeReport) {
  RunDir run;
  const ProcessResult r = runProcess(programIn(run, "two.dat\nreport.txt\n"));
  EXPECT_EQ(r.exitStatus, 24);
  const std::string report = readFile(run.file("report.txt"));
  const std::size_t ratio = report.rfind("RATIO");
  ASSERT_NE(ratio, std::string::npos);
  // The result block's last line, with the line end the close writes.
  EXPECT_EQ(report.find("\r\n", ratio), report.size() - 2) << report.substr(ratio);
}

// The lowest descriptor that a child started by runProcess finds free: the
// test's own descriptors that are not closed on exec stay open in it.
int firstDescriptorFreeInChild() {
  int fd = STDERR_FILENO + 1;
  for (;; ++fd) {
    const int flags = fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC) != 0) return fd;
  }
}

TEST(ProgramCondition, StandardStreamsThatFail) {
  RunDir run;
  ProcessOptions closedStdout = programIn(run, "two.dat\n");
  closedStdout.closeStdout = true;
  ProcessOptions closedPipe = programIn(run, "two.dat\n");
  closedPipe.stdoutToClosedPipe = true;
  ProcessOptions directoryInput = programIn(run, "");
  directoryInput.stdinPath = run.dir.path();
  directoryInput.stdinIsDirectory = true;
  // No descriptor left for the input file: the child may have one free
  // descriptor, which the loader needs to start the program and the
  // console input then takes for the answers file that FORT5 names. The
  // cause is named by the condition, so it carries no system text.
  writeFile(run.file("answers.txt"), "two.dat\n");
  ProcessOptions noDescriptor = programIn(run, "", {{"FORT5", run.file("answers.txt")}});
  noDescriptor.noFileLimit = firstDescriptorFreeInChild() + 1;
  const struct {
    const char* name;
    const ProcessOptions& options;
    int status;
    std::string start;
  } cases[] = {
      {"standard output closed", closedStdout, 38,
       "runmsg: Bad file descriptor\n" + severe(38, "error during write, unit -1, file CONOUT$")},
      {"standard output a closed pipe", closedPipe, 38,
       "runmsg: Broken pipe\n" + severe(38, "error during write, unit -1, file CONOUT$")},
      {"standard input a directory", directoryInput, 39,
       "runmsg: Is a directory\n" + severe(39, "error during read, unit 5, file CONIN$")},
      {"no file descriptor left", noDescriptor, 30,
       severe(30, "open failure, unit 7, file " + run.real + "/two.dat")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime needs descriptors of its own to check
    // memory, and reports false faults without them.
    if (c.options.noFileLimit > 0) continue;
#endif
    const ProcessResult r = runProcess(c.options);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_TRUE(startsWith(r.err, c.start + kHeader)) << r.err;
  }
}

TEST(ProgramCondition, ReportFileThatMayOnlyBeRead) {
  // A regular file is opened for reading only and refuses the first write;
  // a FIFO is opened for writing only, so a denied write access is the
  // open's own failure.
  static const struct {
    const char* name;
    bool fifo;
    int status;
    const char* message;
  } cases[] = {
      {"regular file", false, 47, "write to READONLY file"},
      {"FIFO", true, 9, "permission to access file denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    const std::string path = run.file("ro.txt");
    if (c.fifo) {
      ASSERT_EQ(mkfifo(path.c_str(), 0444), 0);
    } else {
      writeFile(path, "kept\n");
      ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    }
    ProcessOptions options = programIn(run, "two.dat\nro.txt\nY\n");
    if (geteuid() == 0) {
      // Root reads and writes past permission bits; the child stays uid 0
      // but loses the capabilities that let it.
      if (!fileExists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is not installed";
      options.argv = {"/usr/bin/setpriv", "--inh-caps=-all",
                      "--bounding-set=-dac_override,-dac_read_search", pawedgeBinary()};
    }
    const ProcessResult r = runProcess(options);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_TRUE(startsWith(r.err, severe(c.status, std::string(c.message) + ", unit 6, file " +
                                                       run.real + "/ro.txt") +
                                      kHeader))
        << r.err;
    if (!c.fifo) {
      EXPECT_EQ(readFile(path), "kept\n");
    }
  }
}

struct Row {
  std::string image, routine, source;
  int line;
};

// The frame rows of the traceback table in text.
std::vector<Row> tracebackRows(const std::string& text) {
  std::vector<Row> rows;
  const std::size_t at = text.find(kHeader);
  if (at == std::string::npos) return rows;
  std::istringstream lines(text.substr(at + sizeof kHeader - 1));
  auto trimmed = [](std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
  };
  for (std::string line; std::getline(lines, line) && line.size() > 60;) {
    const std::string number = trimmed(line.substr(48, 10));
    rows.push_back({trimmed(line.substr(0, 17)), trimmed(line.substr(29, 17)), line.substr(60),
                    number == "Unknown" ? 0 : std::stoi(number)});
  }
  return rows;
}

std::string sourceLine(const std::string& file, int number) {
  std::istringstream source(readFile(sourcePath(file)));
  std::string line;
  for (int i = 0; i < number && std::getline(source, line); ++i) {
  }
  return line;
}

TEST(ProgramTraceback, NamesTheRunRoutineAndTheReaderAtTheirSourceLines) {
  RunDir run;
  const ProcessResult r = runProcess(programIn(run, "two.dat\nreport.txt\n"));
  ASSERT_EQ(r.exitStatus, 24);
  const std::vector<Row> rows = tracebackRows(r.err);
  std::size_t reader = rows.size(), runRoutine = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].routine == "skipSeparatorLine" && reader == rows.size()) reader = i;
    if (rows[i].routine == "runDialogue" && runRoutine == rows.size()) runRoutine = i;
    // The table starts where the condition was met, not in its handling.
    EXPECT_EQ(rows[i].source.find("report_condition"), std::string::npos);
    EXPECT_NE(rows[i].routine, "raiseCondition");
  }
  ASSERT_LT(reader, rows.size()) << r.err;
  ASSERT_LT(runRoutine, rows.size()) << r.err;
  EXPECT_LT(reader, runRoutine);
  EXPECT_EQ(rows[reader].image, "pawedge");
  EXPECT_EQ(rows[reader].source, "readers.cc");
  EXPECT_GT(rows[reader].line, 0);
  EXPECT_EQ(rows[runRoutine].source, "pawedge.cc");
  // The run routine's line is the one that calls the reader.
  EXPECT_NE(sourceLine("run/pawedge.cc", rows[runRoutine].line).find("skipSeparatorLine("),
            std::string::npos)
      << rows[runRoutine].line;
}

// Loading libdw costs every run its start-up; only a run that writes a
// traceback loads it. The dynamic loader names each library it loads.
TEST(ProgramTraceback, OnlyARunThatWritesOneLoadsLibdw) {
  static const struct {
    const char* name;
    const char* stdinData;
    int status;
    bool loadsLibdw;
  } cases[] = {
      {"file run", "three.dat\nreport.txt\n", 0, false},
      {"missing input file", "missing.dat\n", 29, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    const ProcessResult r = runProcess(programIn(run, c.stdinData, {{"LD_DEBUG", "files"}}));
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_EQ(r.err.find("file=libdw.so.1") != std::string::npos, c.loadsLibdw) << r.err;
  }
}

TEST(ProgramSettings, EnvironmentDecidesWhereTheDiagnosticGoes) {
  static const struct {
    const char* name;
    const char* variable;
    const char* value;
    const char* errAfterLine;  // what follows the diagnostic line, or nullptr
    bool exact;                // errAfterLine is all that follows
  } cases[] = {
      {"no traceback", "FOR_DISABLE_STACK_TRACE", "1", "", true},
      {"traceback switch off", "FOR_DISABLE_STACK_TRACE", "0", kHeader, false},
      {"no display", "FOR_DISABLE_DIAGNOSTIC_DISPLAY", "yes", nullptr, true},
      {"verbose", "FOR_ENABLE_VERBOSE_STACK_TRACE", "Y",
       "\n\nTraceback symbolic or hex stack dump follows:\n\n--------- Frame # 0 ---", false},
      {"verbose, other name", "TBK_ENABLE_VERBOSE_STACK_TRACE", "true",
       "\n\nTraceback symbolic or hex stack dump follows:\n\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    const ProcessResult r = runProcess(programIn(run, "missing.dat\n", {{c.variable, c.value}}));
    EXPECT_EQ(r.exitStatus, 29);
    if (c.errAfterLine == nullptr) {
      EXPECT_EQ(r.err, "");
      continue;
    }
    const std::string expected =
        severe(29, "file not found, unit 7, file " + run.real + "/missing.dat") + c.errAfterLine;
    if (c.exact) {
      EXPECT_EQ(r.err, expected);
    } else {
      EXPECT_TRUE(startsWith(r.err, expected)) << r.err;
    }
  }
}

TEST(ProgramSettings, LogFileKeepsTheDiagnosticsOfTwoFailingRunsInOrder) {
  RunDir run;
  const Env env = {{"FOR_DIAGNOSTIC_LOG_FILE", run.file("diag.log")}};
  const ProcessResult first = runProcess(programIn(run, "missing.dat\n", env));
  const ProcessResult second = runProcess(programIn(run, "", env));
  EXPECT_EQ(first.exitStatus, 29);
  EXPECT_EQ(second.exitStatus, 24);
  EXPECT_TRUE(startsWith(second.err, severe(24, "end-of-file during read, unit 5, file CONIN$")));
  EXPECT_EQ(readFile(run.file("diag.log")), first.err + second.err);
}

TEST(ProgramSettings, Fort0ReceivesTheDiagnosticsAndTheSystemText) {
  RunDir run;
  const ProcessResult r =
      runProcess(programIn(run, "two.dat\n/dev/full\nY\n", {{"FORT0", run.file("fort0.txt")}}));
  EXPECT_EQ(r.exitStatus, 38);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(startsWith(readFile(run.file("fort0.txt")),
                         "runmsg: No space left on device\n" +
                             severe(38, "error during write, unit 6, file /dev/full") + kHeader));
}

TEST(ProgramControlEvent, EndsWithItsLineAndStatusWhereverTheRunIs) {
  static const struct {
    int signal;
    const char* event;  // nullptr: SIGTERM, which writes nothing
    int status;         // the exit status, or the signal that ends the process
  } events[] = {
      {SIGINT, "control-C", 130},
      {SIGQUIT, "control-BREAK", 1},
      {SIGHUP, "window-CLOSE", 2},
      {SIGTERM, nullptr, SIGTERM},
  };
  // A file run long enough to be interrupted in its middle, and the report
  // it leaves when it runs to its end.
  RunDir reference;
  const std::string longFile = longInputFile(3000);
  writeFile(reference.file("long.dat"), longFile);
  ASSERT_EQ(runProcess(programIn(reference, "long.dat\nreport.txt\n")).exitStatus, 0);
  const std::string fullReport = maskRunDateAndTime(readFile(reference.file("report.txt")));

  for (const auto& e : events) {
    SCOPED_TRACE(e.event ? e.event : "SIGTERM");
    const std::string line = e.event ? eventLine(e.event) : "";
    auto expectEnded = [&](const ProcessResult& r) {
      EXPECT_FALSE(r.timedOut);
      if (e.event) {
        EXPECT_EQ(r.exitStatus, e.status);
      } else {
        EXPECT_EQ(r.termSignal, e.status);
      }
      EXPECT_EQ(r.err, line);
    };
    {
      SCOPED_TRACE("waiting for the report-file name");
      // Standard input stays open, so the read waits instead of ending.
      RunDir run;
      const std::string fifo = run.file("stdin");
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      const int writer = open(fifo.c_str(), O_RDWR);
      ASSERT_GE(writer, 0);
      ASSERT_EQ(write(writer, "three.dat\n", 10), 10);
      ProcessOptions options = programIn(run, "");
      options.stdinPath = fifo;
      options.signalToSend = e.signal;
      options.signalWhenOutputContains = kReportPrompt;
      const ProcessResult r = runProcess(options);
      close(writer);
      expectEnded(r);
      EXPECT_EQ(run.entries(), kFixtureFiles + 1);  // no report file
    }
    {
      SCOPED_TRACE("in the middle of a long file run");
      // The input file is a FIFO that holds the first 100 problems and
      // stays open: the run analyses them, then waits for the next line,
      // however fast it is, and the event comes while it waits.
      RunDir run;
      const std::string fifo = run.file("long.dat");
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      const int writer = open(fifo.c_str(), O_RDWR);
      ASSERT_GE(writer, 0);
      std::size_t firstHundred = 0;
      for (int line = 0; line < 200; ++line) firstHundred = longFile.find('\n', firstHundred) + 1;
      ASSERT_EQ(write(writer, longFile.data(), firstHundred),
                static_cast<ssize_t>(firstHundred));
      ProcessOptions options = programIn(run, "long.dat\nreport.txt\n");
      options.signalToSend = e.signal;
      options.signalWhenOutputContains = "CHECK OF INPUT VALUES";
      options.signalWhenWaiting = WaitPoint::kRead;
      const ProcessResult r = runProcess(options);
      close(writer);
      expectEnded(r);
      const std::string report = maskRunDateAndTime(readFile(run.file("report.txt")));
      // Whole records up to the interruption, closed with their line end.
      EXPECT_LT(report.size(), fullReport.size());
      EXPECT_TRUE(startsWith(fullReport, report));
      ASSERT_GE(report.size(), 2u);
      EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
    }
    {
      SCOPED_TRACE("while a console write waits on a full pipe");
      // Nobody reads standard output: the run soon blocks in a console
      // write, and the event must still end it at once.
      RunDir run;
      writeFile(run.file("long.dat"), longFile);
      ProcessOptions options = programIn(run, "long.dat\nreport.txt\n");
      options.stdoutStalled = true;
      options.signalToSend = e.signal;
      options.signalWhenWaiting = WaitPoint::kWrite;
      const ProcessResult r = runProcess(options);
      expectEnded(r);
      const std::string report = maskRunDateAndTime(readFile(run.file("report.txt")));
      EXPECT_TRUE(startsWith(fullReport, report));
      ASSERT_GE(report.size(), 2u);
      EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
    }
  }
}

TEST(ProgramQuietRun, NormalAndRefusedRunsWriteNothingOnTheErrorStream) {
  static const struct {
    const char* name;
    const char* stdinData;
  } cases[] = {
      {"file run", "three.dat\nreport.txt\n"},
      {"refused at the overwrite question", "three.dat\nexists.txt\nN\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    const ProcessResult r = runProcess(programIn(run, c.stdinData));
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile(run.file("exists.txt")), "old report\n");
  }
}

TEST(ProgramCondition, ControlBytesOfAnAnsweredNameNeverReachTheTerminal) {
  // An answer that would retitle the user's terminal, given as the input
  // file's name. Wherever the diagnostic goes, the name shows escaped.
  static const struct {
    const char* name;
    const char* variable;  // nullptr: standard error only
    const char* file;      // the file that the variable names
    bool onStandardError;  // the diagnostic is on standard error too
  } cases[] = {
      {"standard error", nullptr, nullptr, true},
      {"FORT0 file", "FORT0", "fort0.txt", false},
      {"log file", "FOR_DIAGNOSTIC_LOG_FILE", "diag.log", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunDir run;
    Env env;
    if (c.variable != nullptr) env.push_back({c.variable, run.file(c.file)});
    const ProcessResult r = runProcess(programIn(run, "a\033]0;x\007b.dat\n", env));
    EXPECT_EQ(r.exitStatus, 29);
    std::vector<std::string> texts;
    if (c.file != nullptr) texts.push_back(readFile(run.file(c.file)));
    if (c.onStandardError) {
      texts.push_back(r.err);
    } else {
      EXPECT_EQ(r.err, "");
    }
    for (const std::string& text : texts) {
      EXPECT_TRUE(startsWith(text, severe(29, "file not found, unit 7, file " + run.real +
                                                  "/a\\033]0;x\\007b.dat") +
                                       kHeader))
          << testing::PrintToString(text);
      for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        EXPECT_TRUE(byte == '\n' || byte >= 0x20) << "byte " << int{byte} << " at " << i;
      }
    }
  }
}

}  // namespace
