// pawedge-check run as a user runs it: files in, a table out, statuses
// and one-line messages; and its numbers beside pawedge's own report.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/process_runner.h"

namespace {

const char kClean[] = "WALL 2\n    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250\nEND\n";
const char kWarned[] = "WALL 1\n    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565   250\nEND\n";
const char kBadBeta[] =
    "WALL 2\n    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250\n"
    "WALL 2 AGAIN\n    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.5x5 0.250\nEND\n";
// PAH 0.6 % and MOT 5.3 % below the maximum-thrust wedge's.
const char kMomentLow[] = "LEVEL 15 FT, 0.1 KSF\n4.,15.,15.,0.,15.,.12,30.,0.,.1\nEND\n";
// YG 0.5 ft below YA, B on the level ground: ANGPA -0.92 deg, PAV up the wall.
const char kUpward[] = "LEVEL 15 FT, YA 15.5\n4.,15.5,15.,0.,15.,.12,30.,0.,0.\nEND\n";
const char kNoEndLine[] = "WALL 2\n    4.0   40.0   22.0   60.0   52.0 .120   30.0 26.565 0.250\n";

class CheckCliTest : public testing::Test {
 protected:
  // Runs pawedge-check in the fixture's directory, as from a shell there.
  ProcessResult run(std::vector<std::string> args) {
    args.insert(args.begin(), PAWEDGE_CHECK_BIN);
    ProcessOptions o;
    o.argv = args;
    o.cwd = dir_.path();
    return runProcess(o);
  }
  void write(const std::string& name, const std::string& text) { writeFile(dir_.file(name), text); }

  TempDir dir_;
};

TEST_F(CheckCliTest, StatusesAndMessages) {
  static const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* out;  // expected in standard output ("" : nothing at all)
    const char* err;  // expected in standard error ("" : nothing at all)
  } cases[] = {
      {"clean", {"--format", "csv", "clean.dat"}, 0, "clean.dat,1,WALL 2,", ""},
      {"warnings", {"--format=csv", "clean.dat", "warned.dat"}, 1,
       "implied-decimals:WSC;below-max-wedge;below-max-moment,", ""},
      {"no final separator", {"--format", "csv", "noend.dat"}, 1, ",no-end-line,", ""},
      // A run that cannot use an input writes nothing at all, not even
      // the rows of the good files, a header or a count.
      {"missing input", {"clean.dat", "missing.dat"}, 2, "",
       "pawedge-check: cannot open missing.dat: No such file or directory\n"},
      {"bad field wins over a warning", {"--format", "csv", "bad.dat", "warned.dat"}, 2, "",
       "pawedge-check: bad.dat:4:48: field 8 (BETA) is not a number\n"},
      {"no output file either", {"-o", "out.csv", "clean.dat", "bad.dat"}, 2, "",
       "pawedge-check: bad.dat:4:48: field 8 (BETA) is not a number\n"},
      // An empty file holds no problem, as a one-line file does.
      {"an empty file", {"empty.dat"}, 1,
       "\n  empty.dat, no-problems: the file holds no problem: it is empty\n\n"
       "0 problems, 0 with warnings, 1 file without any\n", ""},
      {"an empty file among others", {"--format", "csv", "clean.dat", "empty.dat"}, 1,
       "\r\nempty.dat,,,,,,,,,,,,,,,,,,,,,,,,no-problems,,,\r\n", ""},
      {"a one-line file", {"--format", "json", "one.dat"}, 1,
       "{\"file\":\"one.dat\",\"problem\":null,", ""},
      {"unknown format", {"--format", "xml", "clean.dat"}, 2, "",
       "pawedge-check: unknown format 'xml' (text, wide, csv, json or toml) (see pawedge-check --help)\n"},
      {"unknown option", {"--fromat", "csv", "clean.dat"}, 2, "", "unknown option '--fromat'"},
      {"-o without a file", {"clean.dat", "-o"}, 2, "", "option -o needs a value"},
      {"no input", {"--format", "csv"}, 2, "", "no INPUT given"},
      {"output unwritable", {"-o", "no/such/dir.csv", "clean.dat"}, 2, "",
       "pawedge-check: cannot write no/such/dir.csv: No such file or directory\n"},
      {"moment below the default tolerance", {"--format", "csv", "moment.dat"}, 1,
       ",below-max-moment,", ""},
      {"an upward thrust alone", {"--format", "csv", "upward.dat"}, 1, ",upward-thrust,", ""},
      {"a tolerance above it", {"--format", "csv", "--tolerance=5.5", "moment.dat"}, 0,
       "true,", ""},
      {"the text names the tolerance", {"--tolerance", "3.5", "clean.dat"}, 0,
       "flag PAH and MOT more than 3.5 % below", ""},
      {"a negative tolerance", {"--tolerance", "-1", "clean.dat"}, 2, "",
       "pawedge-check: the tolerance '-1' is not a percentage of 0 or more"},
      {"a tolerance without a value", {"clean.dat", "--tolerance"}, 2, "",
       "option --tolerance needs a value"},
      {"version", {"--version"}, 0, "pawedge-check 1.1.0\n", ""},
      {"help", {"--help"}, 0, "Usage: pawedge-check [--format text|wide|csv|json|toml] [--tolerance PCT] [-o FILE] "
       "INPUT...\n",
       ""},
  };
  write("clean.dat", kClean);
  write("warned.dat", kWarned);
  write("bad.dat", kBadBeta);
  write("noend.dat", kNoEndLine);
  write("moment.dat", kMomentLow);
  write("upward.dat", kUpward);
  write("empty.dat", "");
  write("one.dat", "A SEPARATOR LINE ALONE\n");
  for (const auto& c : cases) {
    const ProcessResult r = run(c.args);
    EXPECT_EQ(r.exitStatus, c.status) << c.name << "\n" << r.err;
    if (*c.out == '\0') {
      EXPECT_EQ(r.out, "") << c.name;
    } else {
      EXPECT_NE(r.out.find(c.out), std::string::npos) << c.name << "\n" << r.out;
    }
    if (*c.err == '\0') {
      EXPECT_EQ(r.err, "") << c.name;
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << c.name << "\n" << r.err;
    }
  }
  EXPECT_FALSE(fileExists(dir_.file("out.csv")));
  // Every input is read and each fault told, in order.
  const ProcessResult r = run({"bad.dat", "clean.dat", "missing.dat"});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_EQ(r.err,
            "pawedge-check: bad.dat:4:48: field 8 (BETA) is not a number\n"
            "pawedge-check: cannot open missing.dat: No such file or directory\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(CheckCliTest, WritesTheOutputFileInsteadOfStandardOutput) {
  write("clean.dat", kClean);
  const ProcessResult r = run({"--format", "json", "-o", "out.json", "clean.dat"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string json = readFile(dir_.file("out.json"));
  EXPECT_TRUE(json.starts_with("[\n{\"file\":\"clean.dat\",\"problem\":1,")) << json;
}

TEST_F(CheckCliTest, AnInputThatCannotBeReadTwiceIsCheckedWhole) {
  // Standard input, a pipe: read once, its rows held until written.
  write("clean.dat", kClean);
  ProcessOptions o;
  o.argv = {PAWEDGE_CHECK_BIN, "--format", "csv", "clean.dat", "/dev/stdin"};
  o.cwd = dir_.path();
  o.stdinData = std::string(kNoEndLine) + kWarned;
  const ProcessResult r = runProcess(o);
  EXPECT_EQ(r.exitStatus, 1) << r.err;
  EXPECT_NE(r.out.find("\r\nclean.dat,1,WALL 2,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\r\n/dev/stdin,1,WALL 2,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\r\n/dev/stdin,2,WALL 1,"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("/dev/stdin,3,"), std::string::npos) << r.out;
}

TEST_F(CheckCliTest, AFileThatChangesBetweenItsTwoReadingsStopsTheRun) {
  // The output is a FIFO, which the tool opens after its first reading and
  // where it waits for a reader: the input is changed there, then the
  // reading end opened.
  const std::string two = std::string(kClean).substr(0, std::strlen(kClean) - 4) + kWarned;
  static const struct {
    const char* name;
    std::string changed;
  } cases[] = {
      {"one value, the same size and count",
       std::string(two).replace(two.find("26.565"), 6, "26.566")},
      {"a title, the same size", std::string(two).replace(two.find("WALL 1"), 6, "WALL 9")},
      {"cut after a problem", std::string(kClean)},
      {"a problem more", two.substr(0, two.size() - 4) + kClean},
  };
  ASSERT_EQ(mkfifo(dir_.file("out.fifo").c_str(), 0600), 0);
  for (const auto& c : cases) {
    write("in.dat", two);
    ProcessOptions o;
    o.argv = {PAWEDGE_CHECK_BIN, "--format", "csv", "-o", "out.fifo", "in.dat"};
    o.cwd = dir_.path();
    bool changed = false;
    std::string written;
    const ProcessResult r = runWithOutputFifo(o, dir_.file("out.fifo"), [&] {
      write("in.dat", c.changed);
      changed = true;
    }, &written);
    ASSERT_TRUE(changed) << c.name << ": the tool never waited at its output";
    EXPECT_EQ(r.exitStatus, 2) << c.name;
    EXPECT_EQ(r.err,
              "pawedge-check: in.dat: the file changed while it was read; the run stops, and "
              "nothing is written to out.fifo\n")
        << c.name;
    EXPECT_EQ(written, "") << c.name;
  }
}

// Zeros without a line feed, as /dev/zero gives them, in a file of 256 MiB
// that takes no room on the disk: read through twice as one long line
// that holds no problem, in memory that does not grow with it.
TEST_F(CheckCliTest, AFileOfZerosIsReadInLittleMemory) {
  write("zeros.dat", "");
  std::filesystem::resize_file(dir_.file("zeros.dat"), std::uintmax_t{256} << 20);
  ProcessOptions o;
  o.argv = {PAWEDGE_CHECK_BIN, "--format", "csv", "zeros.dat"};
  o.cwd = dir_.path();
  long peakKb = -1;
  const ProcessResult r = runMeasuringPeakMemory(o, &peakKb);
  EXPECT_EQ(r.exitStatus, 1) << r.err;
  EXPECT_NE(r.out.find("\r\nzeros.dat,,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(",no-problems,"), std::string::npos) << r.out;
  EXPECT_GT(peakKb, 0);
  EXPECT_LT(peakKb, 96 << 10) << "KiB";
}

// The values pawedge's report prints for each problem of `input`: THETA,
// PAH, ANGLE OF PA and MOT, as printed.
std::vector<std::vector<std::string>> pawedgeResults(const TempDir& dir, const std::string& input) {
  // A report left by an earlier call would bring the overwrite question.
  std::filesystem::remove(dir.file("results.rpt"));
  ProcessOptions o;
  o.argv = {pawedgeBinary()};
  o.cwd = dir.path();
  o.stdinData = input + "\nresults.rpt\n";
  const ProcessResult r = runProcess(o);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  const std::string report = readFile(dir.file("results.rpt"));
  std::vector<std::vector<std::string>> results;
  std::size_t at = 0;
  char theta[32], pah[32], angpa[32], mot[32];
  while ((at = report.find("THETA.....", at)) != std::string::npos) {
    const char* block = report.c_str() + at;
    const bool read =
        std::sscanf(block, "THETA..... %31s", theta) == 1 &&
        std::sscanf(std::strstr(block, "PAH......."), "PAH....... %31s ANGLE OF PA = %31s", pah,
                    angpa) == 2 &&
        std::sscanf(std::strstr(block, "MOT......."), "MOT....... %31s", mot) == 1;
    EXPECT_TRUE(read) << report.substr(at, 200);
    results.push_back({theta, pah, angpa, mot});
    ++at;
  }
  return results;
}

TEST_F(CheckCliTest, ResultsReadAsPawedgePrintsThemForEveryExample) {
  int examples = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sourcePath("examples"))) {
    // pawedge's input files; examples/ holds pawedge-solve's walls too.
    if (entry.path().extension() != ".dat") continue;
    ++examples;
    // pawedge takes names of at most 24 characters: a copy close by.
    std::filesystem::copy_file(entry.path(), dir_.file("in.dat"),
                               std::filesystem::copy_options::overwrite_existing);
    const auto expected = pawedgeResults(dir_, "in.dat");
    ASSERT_FALSE(expected.empty()) << entry.path();

    const ProcessResult r = run({"--format", "json", "in.dat"});
    ASSERT_NE(r.exitStatus, 2) << r.err;
    std::vector<std::vector<std::string>> checked;
    for (std::size_t at = 0; (at = r.out.find("\"THETA\":", at)) != std::string::npos; ++at) {
      double theta, pah, angpa, mot;
      const char* row = r.out.c_str() + at;
      ASSERT_EQ(std::sscanf(row, "\"THETA\":%lf,\"PAH\":%lf,", &theta, &pah), 2) << row;
      ASSERT_EQ(std::sscanf(std::strstr(row, "\"ANGPA\""), "\"ANGPA\":%lf,\"MOT\":%lf", &angpa, &mot), 2);
      std::vector<std::string> values;
      for (double v : {theta, pah, angpa, mot}) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", v);
        values.push_back(text);
      }
      checked.push_back(values);
    }
    EXPECT_EQ(checked, expected) << entry.path();
  }
  EXPECT_GT(examples, 0);
}

}  // namespace
