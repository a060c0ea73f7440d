// pawedge-check run as a user runs it: files in, a table out, statuses
// and one-line messages; and its numbers beside pawedge's own report.
#include <gtest/gtest.h>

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
      {"missing input", {"clean.dat", "missing.dat"}, 2, "clean.dat",
       "pawedge-check: cannot open missing.dat: No such file or directory\n"},
      {"bad field wins over a warning", {"--format", "csv", "bad.dat", "warned.dat"}, 2, "warned.dat",
       "pawedge-check: bad.dat, line 4: field 8 (BETA) is not a number\n"},
      {"an empty file", {"empty.dat"}, 2, "0 problems", "pawedge-check: empty.dat: the file is empty\n"},
      {"unknown format", {"--format", "xml", "clean.dat"}, 2, "",
       "pawedge-check: unknown format 'xml' (text, csv, json or toml) (see pawedge-check --help)\n"},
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
      {"help", {"--help"}, 0, "Usage: pawedge-check [--format text|csv|json|toml] [--tolerance PCT] [-o FILE] "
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
  // Nothing of a file that cannot be used, not even its good first problem.
  const ProcessResult r = run({"--format", "csv", "bad.dat", "warned.dat"});
  EXPECT_EQ(r.out.find("bad.dat"), std::string::npos) << r.out;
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
