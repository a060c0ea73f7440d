// The diagnostics as a process sees them, through diag_driver: what is
// written where, the traceback of a real stack, the closing of the
// channels and the exit status.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/process_runner.h"

namespace {

// The header row of the traceback table; tracebackRows and the prefix checks find the table by
// this exact text, so its spacing must match what the driver writes.
const char kHeader[] =
    "Image              PC        Routine            Line        Source             \n";
// Condition 29's diagnostic line on the driver's unit 7 and file; most runs here expect it first
// on the error stream.
const char kLine29[] = "runmsg: severe (29): file not found, unit 7, file /data/in.txt\n";
// The system text line for errno 28, written before the condition's own line when the raise
// carries an OS error.
const char kNoSpace[] = "runmsg: No space left on device\n";

using Env = std::vector<std::pair<std::string, std::string>>;

// Runs the driver binary with the given arguments and extra environment, and returns its exit
// status and captured streams.
ProcessResult runDriver(const std::vector<std::string>& args, const Env& env = {}) {
  ProcessOptions options;
  options.argv = {DIAG_DRIVER};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.env = env;
  return runProcess(options);
}

// The number of the driver's source line that holds `marker`.
int markedLine(const std::string& marker) {
  // Counts the driver's source lines from 1, so the marker's number matches the line a traceback
  // reports for that source.
  std::istringstream source(readFile(sourcePath("diag/diag_driver.cc")));
  std::string line;
  for (int number = 1; std::getline(source, line); ++number) {
    if (line.find("// " + marker) != std::string::npos) return number;
  }
  ADD_FAILURE() << "no line marked " << marker;
  return -1;
}

// One traceback row split into its five columns.
struct Row {
  std::string image, pc, routine, line, source;
};

// Strips spaces at both ends; an all-space text gives an empty string because begin is npos.
std::string trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  const std::size_t begin = text.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The frame rows of the first traceback table in text.
std::vector<Row> tracebackRows(const std::string& text) {
  std::vector<Row> rows;
  std::size_t at = text.find(kHeader);
  if (at == std::string::npos) return rows;
  std::istringstream lines(text.substr(at + sizeof kHeader - 1));
  std::string line;
  // The table ends at the first line of 60 characters or fewer, or at one that starts a new runmsg
  // line.
  while (std::getline(lines, line) && line.size() > 60 && line.compare(0, 7, "runmsg:") != 0) {
    rows.push_back({trimmed(line.substr(0, 17)), line.substr(19, 8), trimmed(line.substr(29, 17)),
                    trimmed(line.substr(48, 10)), line.substr(60)});
  }
  return rows;
}

// Each case raises one condition number. The exit status must equal that number and the close must
// have written its line. The error stream must hold the system text (when an errno is given) and
// the diagnostic line before the traceback, and end on a line end.
TEST(DriverCondition, WritesTheDiagnosticClosesTheChannelsAndEndsWithItsNumber) {
  static const struct {
    std::vector<std::string> args;
    int status;
    const char* errStart;  // the text before the traceback header
  } cases[] = {
      {{"raise", "29"}, 29, kLine29},
      {{"raise", "30"}, 30, "runmsg: severe (30): open failure, unit 7, file /data/in.txt\n"},
      {{"raise", "38", "28"}, 38,
       "runmsg: No space left on device\n"
       "runmsg: severe (38): error during write, unit 7, file /data/in.txt\n"},
      {{"raise", "39", "21"}, 39,
       "runmsg: Is a directory\n"
       "runmsg: severe (39): error during read, unit 7, file /data/in.txt\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = runDriver(c.args);
    EXPECT_EQ(r.exitStatus, c.status) << c.args[1];
    EXPECT_EQ(r.out, "channels closed\n");
    // Compares the whole text before the header, so an extra line ahead of the traceback fails the
    // case.
    EXPECT_EQ(r.err.substr(0, r.err.find(kHeader)), c.errStart);
    EXPECT_NE(r.err.find(kHeader), std::string::npos) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
  }
}

// The first five rows must run from the raising routine out through its callers to main, with the
// line numbers of the marked source lines.
TEST(DriverTraceback, NamesTheRaisingRoutineAndItsCallersWithTheirSourceLines) {
  const ProcessResult r = runDriver({"raise", "29"});
  const std::vector<Row> rows = tracebackRows(r.err);
  ASSERT_GE(rows.size(), 5u) << r.err;
  EXPECT_EQ(rows[0].image, "diag_driver");
  EXPECT_EQ(rows[0].routine, "raiseFromDriver");
  EXPECT_EQ(rows[0].line, std::to_string(markedLine("RAISE-LINE")));
  EXPECT_EQ(rows[0].source, "diag_driver.cc");
  // The PC column must hold only upper-case hexadecimal digits.
  EXPECT_EQ(rows[0].pc.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(rows[1].routine, "readDriverInput");
  EXPECT_EQ(rows[1].line, std::to_string(markedLine("CALL-LINE")));
  EXPECT_EQ(rows[2].routine, "driverRun");
  EXPECT_EQ(rows[3].routine, "runProgram");
  EXPECT_EQ(rows[3].source, "run_program.cc");
  EXPECT_EQ(rows[4].routine, "main");
}

// libdw is loaded only for a traceback; when it cannot be, every frame
// keeps its row, with what the dynamic loader knows: the image and the
// address within it.
TEST(DriverTraceback, WithoutLibdwEveryFrameKeepsItsImageAndPc) {
  // A run with libdw gives the reference frames; the runs without it must match their count,
  // images and PCs.
  const ProcessResult withLibdw = runDriver({"raise", "29"});
  const std::vector<Row> known = tracebackRows(withLibdw.err);
  ASSERT_GE(known.size(), 5u) << withLibdw.err;
  // An empty file named libdw.so.1 comes first in the library path, so loading it fails.
  TempDir notALibrary;
  writeFile(notALibrary.file("libdw.so.1"), "");
  const struct {
    const char* what;
    std::string libraryPath;  // holds the libdw.so.1 the driver finds first
  } cases[] = {
      {"cannot be loaded", notALibrary.path()},
      {"lacks functions", LIBDW_STAND_IN_DIR},
  };
  for (const auto& c : cases) {
    const ProcessResult r = runDriver({"raise", "29"}, {{"LD_LIBRARY_PATH", c.libraryPath}});
    EXPECT_EQ(r.exitStatus, 29) << c.what;
    EXPECT_EQ(r.err.substr(0, r.err.find(kHeader)), kLine29) << c.what;
    const std::vector<Row> rows = tracebackRows(r.err);
    // Without libdw only the line and source columns become Unknown; no frame is dropped and no
    // abnormal-end notice is written.
    ASSERT_EQ(rows.size(), known.size()) << c.what << "\n" << r.err;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].image, known[i].image) << c.what << " row " << i;
      EXPECT_EQ(rows[i].pc, known[i].pc) << c.what << " row " << i;
      EXPECT_EQ(rows[i].line, "Unknown") << c.what << " row " << i;
      EXPECT_EQ(rows[i].source, "Unknown") << c.what << " row " << i;
    }
    // The driver exports none of its routines.
    EXPECT_EQ(rows[0].routine, "Unknown") << c.what;
    EXPECT_EQ(r.err.find("terminated abnormally"), std::string::npos) << c.what;
    EXPECT_EQ(r.err.back(), '\n') << c.what;
  }
}

// The inlined routine gets its own row at its own line, followed by the routine it was inlined
// into at the line of the call.
TEST(DriverTraceback, ShowsAnInlinedRoutineAndTheCallThatInlinedIt) {
  const ProcessResult r = runDriver({"inline"});
  EXPECT_EQ(r.exitStatus, 64);
  const std::vector<Row> rows = tracebackRows(r.err);
  ASSERT_GE(rows.size(), 3u) << r.err;
  EXPECT_EQ(rows[0].routine, "convertDriverFiel");  // cut to its 17 columns
  EXPECT_EQ(rows[0].line, std::to_string(markedLine("INLINE-RAISE-LINE")));
  EXPECT_EQ(rows[1].routine, "readDriverProblem");
  EXPECT_EQ(rows[1].line, std::to_string(markedLine("INLINE-CALL-LINE")));
  // Both rows share one PC, since the inlined call and its caller are a single machine frame.
  EXPECT_EQ(rows[1].pc, rows[0].pc);
  EXPECT_EQ(rows[2].routine, "driverRun");
}

// The bare command raises below an assembly frame without unwind information. The walk shows only
// the raising routine and that frame, whose line and source are Unknown, and the error stream ends
// with the notice.
TEST(DriverTraceback, AWalkThatCannotReachTheStacksStartSaysSo) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "the frame without unwind information is written for x86-64";
#endif
  const ProcessResult r = runDriver({"bare"});
  EXPECT_EQ(r.exitStatus, 39);
  const std::vector<Row> rows = tracebackRows(r.err);
  ASSERT_EQ(rows.size(), 2u) << r.err;
  EXPECT_EQ(rows[0].routine, "raiseFromBareFram");
  EXPECT_EQ(rows[1].routine, "raiseWithoutUnwin");
  EXPECT_EQ(rows[1].line, "Unknown");
  EXPECT_EQ(rows[1].source, "Unknown");
  const std::string notice = "\nStack trace terminated abnormally.\n";
  EXPECT_EQ(r.err.substr(r.err.size() - notice.size()), notice);
}

// 3000 nested calls of descend give a traceback larger than the block. The error stream must stay
// within 16384 bytes, come within 100 of it, and still end on a whole line.
TEST(DriverTraceback, ADeepStackIsCutToTheBlockLimitAtALineEnd) {
  const ProcessResult r = runDriver({"deep", "3000"});
  EXPECT_EQ(r.exitStatus, 24);
  EXPECT_LE(r.err.size(), 16384u);
  EXPECT_GT(r.err.size(), 16384u - 100);
  EXPECT_EQ(r.err.back(), '\n');
  EXPECT_EQ(r.err.find("runmsg: severe (24): end-of-file during read, unit 5, file CONIN$\n"), 0u);
}

// Each case sets environment switches and checks either the whole error stream or only its start.
// The prefix-only cases must still contain the traceback.
TEST(DriverSettings, SwitchesChangeWhatTheErrorStreamReceives) {
  static const struct {
    std::vector<std::string> args;
    Env env;
    const char* err;   // the whole error stream, or its start when prefixOnly
    bool prefixOnly;
  } cases[] = {
      {{"raise", "29"}, {{"FOR_DISABLE_STACK_TRACE", "1"}}, kLine29, false},
      {{"raise", "29"}, {{"FOR_DISABLE_STACK_TRACE", "0"}}, "", true},
      {{"raise", "29"}, {{"FOR_DISABLE_DIAGNOSTIC_DISPLAY", "yes"}}, "", false},
      // The system text line is never suppressed.
      {{"raise", "38", "28"}, {{"FOR_DISABLE_DIAGNOSTIC_DISPLAY", "Y"}}, kNoSpace, false},
      {{"raise", "29"},
       {{"FOR_ENABLE_VERBOSE_STACK_TRACE", "true"}},
       "runmsg: severe (29): file not found, unit 7, file /data/in.txt\n"
       "\n\nTraceback symbolic or hex stack dump follows:\n\n"
       "--------- Frame # 0 ---------------------------------------\n"
       "Image:          diag_driver\n",
       true},
      {{"raise", "29"},
       {{"TBK_ENABLE_VERBOSE_STACK_TRACE", "1"}, {"FOR_DISABLE_STACK_TRACE", "n"}},
       "runmsg: severe (29): file not found, unit 7, file /data/in.txt\n"
       "\n\nTraceback symbolic or hex stack dump follows:\n\n",
       true},
  };
  for (const auto& c : cases) {
    const ProcessResult r = runDriver(c.args, c.env);
    // The condition number given to raise is also the expected exit status.
    EXPECT_EQ(r.exitStatus, std::stoi(c.args[1]));
    if (c.prefixOnly) {
      EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err) << c.env[0].first;
      EXPECT_NE(r.err.find("raiseFromDriver"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, c.err) << c.env[0].first;
    }
  }
  // With the trace switch off, the table follows the line.
  const ProcessResult traced = runDriver({"raise", "29"}, {{"FOR_DISABLE_STACK_TRACE", "0"}});
  EXPECT_EQ(traced.err.find(std::string(kLine29) + kHeader), 0u);
}

// Two runs share one log file. It must hold the first run's whole error stream, followed by the
// second run's block without its system text line.
TEST(DriverSettings, LogFileCollectsTheBlocksOfEveryRunInOrder) {
  TempDir dir;
  const std::string log = dir.file("diag.log");
  const Env env = {{"FOR_DIAGNOSTIC_LOG_FILE", log}};
  const ProcessResult first = runDriver({"raise", "29"}, env);
  const ProcessResult second = runDriver({"raise", "38", "28"}, env);
  // Drops the system text line at the start of the second run's stream, leaving the block the log
  // receives.
  const std::string secondBlock = second.err.substr(sizeof kNoSpace - 1);
  // Each block is also displayed; the system text line is not logged.
  EXPECT_EQ(second.err.substr(0, sizeof kNoSpace - 1), kNoSpace);
  EXPECT_EQ(readFile(log), first.err + secondBlock);
  EXPECT_EQ(first.err.find(kLine29), 0u);
  EXPECT_EQ(secondBlock.find("runmsg: severe (38)"), 0u);

  // A log file that cannot be opened is passed over.
  const ProcessResult unopenable =
      runDriver({"raise", "29"}, {{"FOR_DIAGNOSTIC_LOG_FILE", dir.file("no/such/dir/log")}});
  EXPECT_EQ(unopenable.err.find(kLine29), 0u);
  EXPECT_EQ(unopenable.exitStatus, 29);
}

// FORT0, given with spaces around the path, names a file that takes the diagnostic stream in place
// of the error stream and is appended to after its earlier content.
TEST(DriverSettings, Fort0TakesTheDiagnosticStreamAppending) {
  TempDir dir;
  const std::string file = dir.file("fort0.txt");
  writeFile(file, "earlier\n");
  const ProcessResult r = runDriver({"raise", "38", "28"}, {{"FORT0", " " + file + " "}});
  EXPECT_EQ(r.exitStatus, 38);
  EXPECT_EQ(r.err, "");
  const std::string text = readFile(file);
  EXPECT_EQ(text.find(std::string("earlier\n") + kNoSpace +
                      "runmsg: severe (38): error during write, unit 7, file /data/in.txt\n" +
                      kHeader),
            0u)
      << text;

  // A directory cannot be opened as the stream's file, so the diagnostic still reaches the error
  // stream.
  const ProcessResult unopenable = runDriver({"raise", "29"}, {{"FORT0", dir.path()}});
  EXPECT_EQ(unopenable.err.find(kLine29), 0u);
}

TEST(DriverClose, AFailureWhileClosingAfterAConditionLeavesTheFirstCondition) {
  // The close that follows a reported condition fails (the report file's
  // last line end on a full device): the run still reports exactly the
  // condition that ended it, with its status.
  const ProcessResult r = runDriver({"raise", "24"}, {{"DIAG_DRIVER_CLOSE_FAILS", "1"}});
  EXPECT_EQ(r.exitStatus, 24);
  const std::string line = "runmsg: severe (24): end-of-file during read, unit 7, file /data/in.txt\n";
  ASSERT_EQ(r.err.find(line + kHeader), 0u) << r.err;
  // Searching from position 1 finds any second runmsg line, such as a report of the failing close.
  EXPECT_EQ(r.err.find("runmsg:", 1), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "channels closed\n");
}

// The runner sends the signal once the driver has written "waiting". Each event must write only
// its line, with no traceback, to both the error stream and the log, close the channels, and exit
// with its own status.
TEST(DriverControlEvent, WritesItsLineClosesTheChannelsAndEndsWithItsStatus) {
  static const struct {
    int signal;
    const char* event;
    int status;
  } cases[] = {
      {SIGINT, "control-C", 130},
      {SIGQUIT, "control-BREAK", 1},
      {SIGHUP, "window-CLOSE", 2},
  };
  for (const auto& c : cases) {
    TempDir dir;
    ProcessOptions options;
    options.argv = {DIAG_DRIVER, "wait"};
    options.env = {{"FOR_DIAGNOSTIC_LOG_FILE", dir.file("log")}};
    options.signalToSend = c.signal;
    options.signalWhenOutputContains = "waiting\n";
    const ProcessResult r = runProcess(options);
    const std::string line =
        std::string("runmsg: error (200): program aborting due to ") + c.event + " event\n";
    EXPECT_EQ(r.exitStatus, c.status) << c.event;
    EXPECT_EQ(r.err, line);
    EXPECT_EQ(readFile(dir.file("log")), line);
    EXPECT_EQ(r.out, "waiting\nchannels closed\n");
  }
}

TEST(DriverControlEvent, AFailureRacingAnEventGivesOneDiagnosticAndItsStatus) {
  // The driver sends the second of the two while the first one's close
  // runs (it waits until it sees that close begin): whichever came first
  // is the only one reported, with its own status.
  const std::string event = "runmsg: error (200): program aborting due to control-C event\n";
  static const struct {
    const char* name;
    const char* order;
    int status;  // 0: either may win
  } cases[] = {
      {"condition first, the event while it closes", "condition-first", 29},
      {"event first, the condition while it closes", "event-first", 130},
      {"both at once", "together", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A 100 ms slow close widens the window in which the second of the two arrives while the first
    // still closes.
    const ProcessResult r = runDriver({"race", c.order}, {{"DIAG_DRIVER_SLOW_CLOSE", "100"}});
    if (c.status != 0) {
      EXPECT_EQ(r.exitStatus, c.status);
    }
    // Whichever wins, there must be a single diagnostic: the event's line alone for status 130, or
    // condition 29's line and traceback with no second runmsg line.
    if (r.exitStatus == 130) {
      EXPECT_EQ(r.err, event);
    } else {
      EXPECT_EQ(r.exitStatus, 29);
      EXPECT_EQ(r.err.find(std::string(kLine29) + kHeader), 0u) << r.err;
      EXPECT_EQ(r.err.find("runmsg:", 1), std::string::npos) << r.err;
    }
    // The close writes its line exactly once in every order.
    EXPECT_EQ(r.out, "channels closed\n");
  }
}

// A signal the parent ignored stays ignored, so the driver keeps waiting until the runner gives
// up. SIGTERM that is not ignored closes the channels silently and ends the process by the signal.
// SIGUSR1 is no control event and ends the process by its default action with no close.
TEST(DriverControlEvent, SignalsBeyondTheEventsAndInheritedIgnoredOnes) {
  ProcessOptions options;
  options.argv = {DIAG_DRIVER, "wait"};
  options.signalWhenOutputContains = "waiting\n";
  static const struct {
    const char* name;
    int signal;
    bool ignoredByParent;
    bool endsTheProcess;
    const char* out;  // what the driver wrote, "channels closed" by the close
  } cases[] = {
      {"hang-up ignored by the parent", SIGHUP, true, false, "waiting\n"},
      {"termination ignored by the parent", SIGTERM, true, false, "waiting\n"},
      // The report is closed whole; the parent still sees SIGTERM.
      {"termination", SIGTERM, false, true, "waiting\nchannels closed\n"},
      {"a signal left to its default", SIGUSR1, false, true, "waiting\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    options.signalToSend = c.signal;
    options.ignoredSignals.clear();
    if (c.ignoredByParent) options.ignoredSignals = {c.signal};
    options.signalLeftToDefault = c.signal == SIGUSR1;
    // Runs that should keep waiting get a one-second timeout, so for them timing out is the
    // expected result.
    options.timeoutMs = c.endsTheProcess ? 30000 : 1000;
    const ProcessResult r = runProcess(options);
    EXPECT_EQ(r.timedOut, !c.endsTheProcess);  // still waiting when the runner gave up
    if (c.endsTheProcess) {
      EXPECT_EQ(r.termSignal, c.signal);
    }
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
  }
}

}  // namespace
