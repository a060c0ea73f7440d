// The channels as a process sees them: each case runs the channels driver
// in a fresh temporary directory and checks the files it leaves, what it
// wrote and the condition it ended with.
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/process_runner.h"

namespace {

// The driver's line for a raised condition.
std::string conditionLine(int kind, int unit, const std::string& file, int error = 0) {
  return "condition " + std::to_string(kind) + " unit " + std::to_string(unit) + " file " + file +
         " errno " + (error != 0 ? std::to_string(error) : std::string("none")) + "\n";
}

class ChannelsTest : public ::testing::Test {
 protected:
  // Runs the driver with the given operations in the temporary directory.
  ProcessResult run(const std::vector<std::string>& operations, ProcessOptions options = {}) {
    options.argv.insert(options.argv.begin(), PAWEDGE_CHANNELS_DRIVER);
    options.argv.insert(options.argv.end(), operations.begin(), operations.end());
    if (options.cwd.empty()) options.cwd = dir_.path();
    return runProcess(options);
  }

  // The same without the capabilities that override permission bits: a
  // 0444 file is then read-only and a 0000 file denied. Root stays root
  // and drops them; anyone else never had them.
  ProcessResult runUnprivileged(const std::vector<std::string>& operations) {
    if (geteuid() != 0) return run(operations);
    ProcessOptions options;
    options.argv = {"/usr/bin/setpriv", "--inh-caps=-all",
                    "--bounding-set=-dac_override,-dac_read_search", PAWEDGE_CHANNELS_DRIVER};
    options.cwd = dir_.path();
    options.argv.insert(options.argv.end(), operations.begin(), operations.end());
    return runProcess(options);
  }

  std::string file(const std::string& name) const { return dir_.file(name); }

  TempDir dir_;
};

TEST_F(ChannelsTest, ReplaceLeavesNoOldTail) {
  writeFile(file("report.out"), std::string(500, 'o') + "\r\nold tail\r\n");
  const ProcessResult r = run({"exists", " report.out ", "replace", " report.out ", "report",
                               "0FIRST", "report", " SECOND", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "exists true\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readFile(file("report.out")), "\nFIRST\r\nSECOND\r\n");
}

TEST_F(ChannelsTest, CreateWritesANewReportFile) {
  const ProcessResult r =
      run({"exists", "new.out", "create", "  new.out", "report", " ONE", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "exists false\n");
  EXPECT_EQ(readFile(file("new.out")), "ONE\r\n");
}

// The report channel shows the overwrite question on standard output with
// plain handling, then leaves it for the file.
TEST_F(ChannelsTest, ReportChannelMovesFromStandardOutputToTheFile) {
  writeFile(file("r.out"), "x");
  const ProcessResult r = run({"report", " REPLACE?", "replace", "r.out", "report", " IN FILE",
                               "console", "ON CONSOLE", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, " REPLACE?\r\nON CONSOLE\r\n");
  EXPECT_EQ(readFile(file("r.out")), "IN FILE\r\n");
}

// Watching the file shows that testing it opens nothing.
TEST_F(ChannelsTest, ExistenceTestOnlyLooksAtTheFile) {
  const std::string contents = "keep me\r\n";
  writeFile(file("old.out"), contents);
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, file("old.out").c_str(), IN_OPEN | IN_MODIFY), 0);
  const ProcessResult r = run({"exists", "old.out", "stop"});
  char events[4096];
  EXPECT_EQ(read(watch, events, sizeof events), -1) << "the file was opened";
  close(watch);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.err, "exists true\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readFile(file("old.out")), contents);
}

TEST_F(ChannelsTest, ExistenceTest) {
  mkdir(file("dir").c_str(), 0777);
  writeFile(file("plain"), "");
  symlink("nowhere", file("dangling").c_str());
  static const struct {
    const char* answer;
    bool exists;
  } cases[] = {
      {"plain", true},     {"  plain  ", true}, {"dir", false},    {"missing", false},
      {"", false},         {"   ", false},      {"/dev/null", true}, {"dangling", false},
      {"plain/x", false},
  };
  for (const auto& c : cases) {
    const ProcessResult r = run({"exists", c.answer});
    EXPECT_EQ(r.err, std::string("exists ") + (c.exists ? "true" : "false") + "\n")
        << "[" << c.answer << "]";
  }
}

TEST_F(ChannelsTest, OpenFailuresRaiseTheirCondition) {
  mkdir(file("dir").c_str(), 0777);
  writeFile(file("taken"), "");
  static const struct {
    std::vector<std::string> operations;
    int kind, unit;
    std::string fileName;  // relative to the temporary directory; "" for none
    int error;
  } cases[] = {
      {{"connect", "missing.dat"}, 29, 7, "missing.dat", 0},
      {{"connect", "                        "}, 29, 7, "", 0},
      {{"create", "nodir/r.out"}, 29, 6, "nodir/r.out", 0},
      {{"create", "taken"}, 10, 6, "taken", 0},
      {{"create", "dir"}, 10, 6, "dir", 0},
      {{"replace", "missing.out"}, 29, 6, "missing.out", 0},
      {{"connect", "dir"}, 30, 7, "dir", EISDIR},
      {{"connect", "taken/x"}, 29, 7, "taken/x", 0},
      {{"fill-fds", "connect", "taken"}, 30, 7, "taken", 0},
  };
  for (const auto& c : cases) {
    const ProcessResult r = run(c.operations);
    const std::string name = c.fileName.empty() ? dir_.path() + "/" : file(c.fileName);
    EXPECT_EQ(r.exitStatus, c.kind) << c.operations[0] << " " << c.operations[1];
    EXPECT_EQ(r.err, conditionLine(c.kind, c.unit, name, c.error))
        << c.operations[0] << " " << c.operations[1];
  }
}

TEST_F(ChannelsTest, FullPathOver256CharactersIsANameError) {
  // A working directory of 240 characters leaves room for no 24-character name.
  std::string deep = dir_.path();
  while (deep.size() < 240) deep += "/" + std::string(std::min<std::size_t>(40, 240 - deep.size()), 'd');
  deep.resize(240);
  std::filesystem::create_directories(deep);
  ProcessOptions options;
  options.cwd = deep;
  const ProcessResult r = run({"create", "abcdefghijklmnopqrstuvwx"}, options);
  EXPECT_EQ(r.exitStatus, 43);
  EXPECT_EQ(r.err, conditionLine(43, 6, deep + "/abcdefghijklmnopqrstuvwx"));
  EXPECT_FALSE(fileExists(deep + "/abcdefghijklmnopqrstuvwx"));
}

TEST_F(ChannelsTest, SocketIsNoSuchDevice) {
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, file("sock").c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  const ProcessResult r = run({"connect", "sock"});
  close(s);
  EXPECT_EQ(r.exitStatus, 42);
  EXPECT_EQ(r.err, conditionLine(42, 7, file("sock")));
}

TEST_F(ChannelsTest, PermissionBitsAsAnOrdinaryUserMeetsThem) {
  writeFile(file("readonly.out"), "old report\r\n");
  chmod(file("readonly.out").c_str(), 0444);
  writeFile(file("readonly.dat"), "separator\nproblem\n");
  chmod(file("readonly.dat").c_str(), 0444);
  writeFile(file("denied"), "secret\n");
  chmod(file("denied").c_str(), 0000);

  // Read-only report: opened for reading, refused at its first write, and
  // left as it was (no line end at close either).
  ProcessResult r = runUnprivileged({"replace", "readonly.out", "report", "0HEADER", "stop"});
  EXPECT_EQ(r.exitStatus, 47) << r.err;
  EXPECT_EQ(r.err, conditionLine(47, 6, file("readonly.out")));
  EXPECT_EQ(readFile(file("readonly.out")), "old report\r\n");

  // A read-only input file reads as any other.
  r = runUnprivileged({"connect", "readonly.dat", "read", "7", "read", "7", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "line 7 [separator]\nline 7 [problem]\n");

  for (const char* op : {"connect", "replace"}) {
    r = runUnprivileged({op, "denied"});
    EXPECT_EQ(r.exitStatus, 9) << op;
    EXPECT_EQ(r.err, conditionLine(9, std::string(op) == "connect" ? 7 : 6, file("denied")));
  }
}

TEST_F(ChannelsTest, FullDeviceGivesOneWriteError) {
  const ProcessResult r =
      run({"exists", "/dev/full", "replace", "/dev/full", "report", "0HEADER", "stop"});
  EXPECT_EQ(r.exitStatus, 38);
  EXPECT_EQ(r.err, "exists true\n" + conditionLine(38, 6, "/dev/full", ENOSPC));
}

TEST_F(ChannelsTest, InputFileStaysOpenWhileItsNameDenotesIt) {
  writeFile(file("a.dat"), "a1\na2\na3\n");
  writeFile(file("b.dat"), "b1\nb2\n");
  // The same file under the same name, and under another name for it.
  ProcessResult r = run({"connect", "a.dat", "read", "7", "connect", " a.dat ", "read", "7",
                         "connect", "./sub/../a.dat", "read", "7", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "line 7 [a1]\nline 7 [a2]\nline 7 [a3]\n");

  // Another file now bears the name: it is read from its first line.
  r = run({"connect", "a.dat", "read", "7", "rename", "b.dat", "a.dat", "connect", "a.dat",
           "read", "7", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.err, "line 7 [a1]\nline 7 [b1]\n");

  // No file bears it any more (a.dat now holds what b.dat held).
  r = run({"connect", "a.dat", "read", "7", "unlink", "a.dat", "connect", "a.dat"});
  EXPECT_EQ(r.exitStatus, 29);
  EXPECT_EQ(r.err, "line 7 [b1]\n" + conditionLine(29, 7, file("a.dat")));
}

TEST_F(ChannelsTest, EndOfInputFileNamesItsPath) {
  writeFile(file("in.dat"), "only\r\n");
  const ProcessResult r = run({"connect", "in.dat", "read", "7", "read", "7"});
  EXPECT_EQ(r.exitStatus, 24);
  EXPECT_EQ(r.err, "line 7 [only]\n" + conditionLine(24, 7, file("in.dat")));
}

// Both console inputs read standard input and leave the rest unread, on a
// pipe and on a regular file alike.
TEST_F(ChannelsTest, ConsoleReadsTakeConsecutiveLinesAndNoMore) {
  const std::string input = "first\r\nsecond\nthird\nfourth";
  writeFile(file("stdin.txt"), input);
  for (bool fromFile : {false, true}) {
    ProcessOptions options;
    if (fromFile) options.stdinPath = file("stdin.txt"); else options.stdinData = input;
    const ProcessResult r = run({"read", "5", "read", "-4", "rest"}, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.err, "line 5 [first]\nline -4 [second]\nrest [third\nfourth]\n")
        << (fromFile ? "file" : "pipe");
  }
}

TEST_F(ChannelsTest, ConsoleEndAndFailure) {
  ProcessOptions noInput;
  ProcessResult r = run({"read", "-4"}, noInput);
  EXPECT_EQ(r.exitStatus, 24);
  EXPECT_EQ(r.err, conditionLine(24, -4, "CONIN$"));

  ProcessOptions directory;
  directory.stdinPath = dir_.path();
  directory.stdinIsDirectory = true;
  r = run({"read", "5"}, directory);
  EXPECT_EQ(r.exitStatus, 39);
  EXPECT_EQ(r.err, conditionLine(39, 5, "CONIN$", EISDIR));
}

TEST_F(ChannelsTest, BrokenPipeIsAWriteError) {
  ProcessOptions options;
  options.stdoutToClosedPipe = true;
  const ProcessResult r = run({"console", "PROMPT"}, options);
  EXPECT_EQ(r.termSignal, 0);
  EXPECT_EQ(r.exitStatus, 38);
  EXPECT_EQ(r.err, conditionLine(38, -1, "CONOUT$", EPIPE));
}

TEST_F(ChannelsTest, NothingIsWrittenAfterTheClose) {
  const ProcessResult r = run({"create", "r.out", "report", " LAST", "close", "report", " LATE",
                               "console", "LATE", "stop"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(readFile(file("r.out")), "LAST\r\n");
}

// A console event closes the channels from its own thread while the run
// writes: the report file holds whole records and one final line feed.
TEST_F(ChannelsTest, CloseFromAnotherThreadEndsTheReportCleanly) {
  const ProcessResult r =
      run({"create", "r.out", "close-from-thread", "50", "report-forever", " RECORD"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string report = readFile(file("r.out"));
  ASSERT_GE(report.size(), 9u);
  std::string expected = "RECORD\r";
  while (expected.size() + 1 < report.size()) expected += "\nRECORD\r";
  EXPECT_EQ(report, expected + "\n");
}

static const struct {
  const char* variable;
  int unit;
} inputRedirects[] = {{"FORT5", 5}, {"FOR_READ", -4}};

TEST_F(ChannelsTest, RedirectedConsoleInputReadsItsFile) {
  writeFile(file("answers.txt"), "in.dat\r\nY\n");
  for (const auto& v : inputRedirects) {
    const std::string unit = std::to_string(v.unit);
    ProcessOptions options;
    options.stdinData = "from standard input\n";
    options.env = {{v.variable, "  answers.txt  "}};
    ProcessResult r = run({"read", unit, "read", unit, "rest", "read", unit}, options);
    EXPECT_EQ(r.exitStatus, 24) << v.variable;
    EXPECT_EQ(r.err, "line " + unit + " [in.dat]\nline " + unit + " [Y]\n" +
                         "rest [from standard input\n]\n" +
                         conditionLine(24, v.unit, file("answers.txt")))
        << v.variable;

    options.env = {{v.variable, "missing.txt"}};
    r = run({"read", unit}, options);
    EXPECT_EQ(r.exitStatus, 29) << v.variable;
    EXPECT_EQ(r.err, conditionLine(29, v.unit, file("missing.txt"))) << v.variable;
  }
}

TEST_F(ChannelsTest, RedirectedConsoleOutputHoldsWhatThisRunWrote) {
  static const struct {
    const char* variable;
    const char* operation;
  } redirects[] = {{"FOR_PRINT", "console"}, {"FORT6", "report"}};
  for (const auto& v : redirects) {
    writeFile(file("screen.txt"), std::string(300, 's') + "\r\n");
    ProcessOptions options;
    options.env = {{v.variable, " screen.txt "}};
    ProcessResult r = run({v.operation, "0ONE", v.operation, "TWO", "stop"}, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.out, "") << v.variable;
    EXPECT_EQ(readFile(file("screen.txt")), "0ONE\r\nTWO\r\n") << v.variable;

    // A missing file is created.
    options.env = {{v.variable, "fresh.txt"}};
    r = run({v.operation, "NEW", "stop"}, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(readFile(file("fresh.txt")), "NEW\r\n") << v.variable;
    unlink(file("fresh.txt").c_str());
  }
}

// FORT6 serves the report channel only until the report file takes over.
TEST_F(ChannelsTest, ReportFileTakesOverFromFort6) {
  ProcessOptions options;
  options.env = {{"FORT6", "question.txt"}};
  const ProcessResult r =
      run({"report", " REPLACE?", "create", "r.out", "report", " REPORT", "stop"}, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(readFile(file("question.txt")), " REPLACE?\r\n");
  EXPECT_EQ(readFile(file("r.out")), "REPORT\r\n");
}

}  // namespace
