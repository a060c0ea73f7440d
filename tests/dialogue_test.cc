// End-to-end runs of the dialogue: the built program in a temporary
// directory, standard input from a pipe, an environment without FORT*,
// FOR_* and TBK_* variables. Standard output, the report file and the exit
// status are compared with fixture files; only the date and time of the
// report header are masked, after their form has been checked.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/process_runner.h"

namespace {

std::string fixture(const std::string& name) {
  return readFile(sourcePath("tests/testdata/dialogue/" + name));
}

// Replaces the run date and time of a report header by DD-MON-YY and
// HH:MM:SS, failing the test when they are not of that form.
std::string maskHeader(const std::string& report) {
  static const std::regex header(
      "^\n([0-3][0-9]-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-[0-9][0-9])( {14}VARDELL[^\r]*\r\n)"
      "([0-2][0-9]:[0-5][0-9]:[0-6][0-9])(  HALVERIN\r\n)");
  std::smatch m;
  if (!std::regex_search(report, m, header)) {
    ADD_FAILURE() << "report header date or time not of the form DD-MON-YY / HH:MM:SS";
    return report;
  }
  return "\nDD-MON-YY" + m[3].str() + "HH:MM:SS" + m[5].str() + m.suffix().str();
}

// Problem lines in the input file layout (three implied decimals in the
// first five fields, GAMMA and WSC; four in PHI and BETA).
const char kWall1[] = "    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250";
const char kWall2[] = "    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250";
const char kFirstTrialConverges[] = "   4000  20000  20000      0  20000  120 700000      0     0";
const char kPhiZero[] = "    4.0   20.0   22.0   10.0   27.0 .120    0.0 26.565 0.250";
const char kLetterInYC[] = "    4.0   20.0   2x.0   10.0   27.0 .120   30.0 26.565 0.250";
// The first worked example as typed at the console (whole feet, no commas).
const char kWall1Typed[] = "      4     20     22     10     27  120 300000 265650   250";

std::string lines(std::initializer_list<const char*> ls) {
  std::string s;
  for (const char* l : ls) s += std::string(l) + "\n";
  return s;
}

const std::string kTwoProblems = lines({"WALL 1", kWall1, "WALL 2", kWall2, "END"});

struct DialogueCase {
  const char* name;
  std::optional<std::string> inputFile;  // contents of in.dat, if any
  std::string stdinData;
  int status;
  const char* stdoutFixture;  // file under tests/testdata/dialogue
  const char* reportFixture;  // nullptr: no report file may exist
};

TEST(Dialogue, RunsEndToEnd) {
  const std::string typed = kWall1Typed;
  const DialogueCase cases[] = {
      {"five_line_file", kTwoProblems, "in.dat\nout.rpt\n", 0, "two_problems.out",
       "two_problems.rpt"},
      {"three_line_file_first_trial_converges", lines({"ONE", kFirstTrialConverges, "END"}),
       "in.dat\nout.rpt\n", 0, "one_problem.out", "one_problem.rpt"},
      {"one_line_file", lines({"JUST A SEPARATOR"}), "in.dat\n", 0, "one_line.out", nullptr},
      {"two_line_file", lines({"ONE", kWall1}), "in.dat\nout.rpt\n", 24, "two_lines.out",
       "two_lines.rpt"},
      {"empty_file", "", "in.dat\n", 24, "source_prompt.out", nullptr},
      {"bad_first_problem_line", lines({"ONE", kLetterInYC, "END"}), "in.dat\n", 64,
       "source_prompt.out", nullptr},
      {"unconverged_then_next", lines({"PHI 0", kPhiZero, "WALL 1", kWall1, "END"}),
       "in.dat\nout.rpt\n", 0, "no_convergence.out", "no_convergence.rpt"},
      {"screen_empty_answer", std::nullopt, "\n" + typed + "\nout.rpt\n", 0, "screen.out",
       "screen.rpt"},
      // A blank first character selects the screen even when a name follows.
      {"screen_blank_then_name", kTwoProblems, " in.dat\n" + typed + "\nout.rpt\n", 0,
       "screen.out", "screen.rpt"},
  };
  for (const DialogueCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.inputFile) writeFile(dir.file("in.dat"), *c.inputFile);
    ProcessOptions o;
    o.argv = {pawedgeBinary()};
    o.cwd = dir.path();
    o.stdinData = c.stdinData;
    const ProcessResult r = runProcess(o);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_EQ(r.out, fixture(c.stdoutFixture));
    if (c.reportFixture == nullptr) {
      EXPECT_FALSE(fileExists(dir.file("out.rpt")));
    } else {
      EXPECT_EQ(maskHeader(readFile(dir.file("out.rpt"))), fixture(c.reportFixture));
    }
    if (c.status == 0) {
      EXPECT_EQ(r.err, "");
    }
  }
}

TEST(Dialogue, ExistingReportIsReplacedOnlyWhenConfirmed) {
  // Longer than the new report, so a stale tail would show.
  const std::string old = "OLD REPORT\r\n" + std::string(200000, 'x') + "\r\n";
  static const struct {
    const char* answer;
    bool replaced;
  } cases[] = {
      {"Y", true}, {"y", true}, {"yes", true},
      {"N", false}, {"", false}, {" Y", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("answer '") + c.answer + "'");
    TempDir dir;
    writeFile(dir.file("in.dat"), kTwoProblems);
    writeFile(dir.file("out.rpt"), old);
    ProcessOptions o;
    o.argv = {pawedgeBinary()};
    o.cwd = dir.path();
    o.stdinData = std::string("in.dat\nout.rpt\n") + c.answer + "\n";
    const ProcessResult r = runProcess(o);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.err, "");
    if (c.replaced) {
      EXPECT_EQ(maskHeader(readFile(dir.file("out.rpt"))), fixture("two_problems.rpt"));
      // The question comes between the report-file prompt and the first
      // iteration line; the rest of the console is that of a fresh report.
      EXPECT_EQ(r.out, fixture("two_problems_replaced.out"));
    } else {
      EXPECT_EQ(readFile(dir.file("out.rpt")), old);
      EXPECT_EQ(r.out, fixture("refused.out"));
    }
  }
}

// Started with standard error closed, the program must not hand descriptor 2
// to the input file and then write its diagnostic into it.
TEST(Dialogue, ClosedStandardErrorNeverReceivesAFile) {
  TempDir dir;
  const std::string input = lines({"ONE", kWall1});
  writeFile(dir.file("in.dat"), input);
  ProcessOptions o;
  o.argv = {pawedgeBinary()};
  o.cwd = dir.path();
  o.stdinData = "in.dat\nout.rpt\n";
  o.closeStderr = true;
  const ProcessResult r = runProcess(o);
  EXPECT_EQ(r.exitStatus, 24);
  EXPECT_EQ(readFile(dir.file("in.dat")), input);
  EXPECT_EQ(maskHeader(readFile(dir.file("out.rpt"))), fixture("two_lines.rpt"));
}

// An input file that is a FIFO ends when its writer closes it.
TEST(Dialogue, InputFromAFifoEnds) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.file("in.dat").c_str(), 0600), 0);
  std::thread writer([&] {
    const int fd = open(dir.file("in.dat").c_str(), O_WRONLY);
    const std::string input = lines({"ONE", kFirstTrialConverges, "END"});
    if (fd >= 0) {
      EXPECT_EQ(write(fd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
      close(fd);
    }
  });
  ProcessOptions o;
  o.argv = {pawedgeBinary()};
  o.cwd = dir.path();
  o.stdinData = "in.dat\nout.rpt\n";
  const ProcessResult r = runProcess(o);
  writer.join();
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_EQ(r.out, fixture("one_problem.out"));
}

// --help and --version answer and end; any other argument is ignored and
// the dialogue starts as without one.
TEST(Dialogue, CommandLine) {
  static const struct {
    const char* argument;
    int status;
    const char* outStart;
  } cases[] = {
      {"--help", 0, "Usage: pawedge\n"},
      {"--version", 0, "pawedge " PAWEDGE_VERSION "\n"},
      {"--verbose", 24, "\r\n      SIMPLY <RETURN> IN ORDER TO INPUT VALUES HERE AT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    ProcessOptions options;
    options.argv = {pawedgeBinary(), c.argument};
    const ProcessResult r = runProcess(options);
    EXPECT_EQ(r.exitStatus, c.status);
    EXPECT_EQ(r.out.compare(0, std::strlen(c.outStart), c.outStart), 0) << r.out;
    if (c.status == 0) {
      EXPECT_EQ(r.err, "");
    }
  }
  // The version is one line of the form MAJOR.MINOR.PATCH.
  ProcessOptions version;
  version.argv = {pawedgeBinary(), "--version"};
  EXPECT_TRUE(std::regex_match(runProcess(version).out, std::regex("pawedge [0-9]+\\.[0-9]+\\.[0-9]+\n")));
}

}  // namespace
