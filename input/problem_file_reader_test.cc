#include "input/problem_file_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "status/user_message.h"
#include "tests/process_runner.h"

namespace {

class ProblemFileReaderTest : public testing::Test {
 protected:
  // Opens a file holding `text`; fails the test when that cannot be done.
  void openWith(const std::string& text) {
    writeFile(path_, text);
    Status status;
    ASSERT_TRUE(reader_.open(path_, &status)) << status.ToString();
  }

  TempDir dir_;
  const std::string path_ = dir_.file("walls.txt");
  ProblemFileReader reader_;
};

TEST_F(ProblemFileReaderTest, ReadsTheFileLayoutAndEndsAtAMissingProblemLine) {
  // Fixed columns carry three implied decimals in the coordinates and GAMMA
  // and WSC, four in the angles; a comma ends a field early.
  openWith(
      "any separator\n"
      "   4000  20000  22000  10000  27000  120 300000 265650   250 beyond column 60\r\n"
      "\n"
      "4.,40.,22.,60.,52.,.12,30.,26.565,.25\n"
      "last separator\n");
  static const ProblemInput expected[] = {
      {4.0, 20.0, 22.0, 10.0, 27.0, 0.12, 30.0, 26.565, 0.25},
      {4.0, 40.0, 22.0, 60.0, 52.0, 0.12, 30.0, 26.565, 0.25},
  };
  Status status;
  for (const ProblemInput& e : expected) {
    ProblemInput p;
    ASSERT_TRUE(reader_.next(&p, &status)) << status.ToString();
    EXPECT_EQ(p.XA, e.XA);
    EXPECT_EQ(p.YA, e.YA);
    EXPECT_EQ(p.YC, e.YC);
    EXPECT_EQ(p.XG, e.XG);
    EXPECT_EQ(p.YG, e.YG);
    EXPECT_EQ(p.GAMMA, e.GAMMA);
    EXPECT_EQ(p.PHI, e.PHI);
    EXPECT_EQ(p.BETA, e.BETA);
    EXPECT_EQ(p.WSC, e.WSC);
  }
  ProblemInput p;
  EXPECT_FALSE(reader_.next(&p, &status));
  EXPECT_TRUE(status.ok()) << status.ToString();
}

// No condition handler is installed: a reader that raised instead of
// returning its Status would end the test program.
TEST_F(ProblemFileReaderTest, FailuresNameTheLineAndField) {
  static const struct {
    const char* text;
    int goodProblems;
    const char* error;
    bool endedAfterProblemLine;
    ConditionKind condition;  // what pawedge raises on the same file
  } cases[] = {
      {"", 0, "walls.txt: the file is empty", false, ConditionKind::kEndOfFile},
      {"sep\n4.,20.,22.,10.,27.,.12,30.,26.565,.25", 1,
       "walls.txt: the file ends after line 2 without its final separator line", true,
       ConditionKind::kEndOfFile},
      {"sep\n4.,20.,22.,10.,27.,.12,30.,26.565,.25\nsep\n4.,20.,22.,10.,27.,.12,30.,26.5x5,.25\n",
       1, "walls.txt:4:28: field 8 (BETA) is not a number", false,
       ConditionKind::kInputConversion},
      {"sep\n4.,20.,22.,10.,27.,.12,30.,26.565,1E999\n", 0,
       "walls.txt:2:35: field 9 (WSC) is not a number", false,
       ConditionKind::kInputConversion},
  };
  for (const auto& c : cases) {
    ProblemFileReader reader;
    writeFile(path_, c.text);
    Status status;
    ASSERT_TRUE(reader.open(path_, &status)) << status.ToString();
    ProblemInput p;
    for (int i = 0; i < c.goodProblems; ++i) {
      ASSERT_TRUE(reader.next(&p, &status)) << c.text;
    }
    ASSERT_FALSE(reader.next(&p, &status)) << c.text;
    ASSERT_FALSE(status.ok()) << c.text;
    EXPECT_EQ(userMessage(status), path_.substr(0, path_.size() - 9) + c.error);
    EXPECT_EQ(reader.endedAfterProblemLine(), c.endedAfterProblemLine) << c.text;
    ASSERT_TRUE(status.hasCondition()) << c.text;
    EXPECT_EQ(status.condition(), c.condition) << c.text;
  }
}

// A name that cannot be opened, and one that opens but cannot be read (a
// directory): the path and the system's words, with the errno.
TEST_F(ProblemFileReaderTest, SystemFailuresCarryTheirErrno) {
  ProblemFileReader missing;
  Status status;
  ASSERT_FALSE(missing.open(dir_.file("missing.txt"), &status));
  EXPECT_EQ(userMessage(status),
            "cannot open " + dir_.file("missing.txt") + ": No such file or directory");
  EXPECT_EQ(status.osError(), ENOENT);

  ProblemFileReader directory;
  status = Status();
  ASSERT_TRUE(directory.open(dir_.file(""), &status)) << status.ToString();
  ProblemInput p;
  ASSERT_FALSE(directory.next(&p, &status));
  EXPECT_EQ(userMessage(status), "cannot read " + dir_.file("") + ": Is a directory");
  EXPECT_EQ(status.osError(), EISDIR);
  ASSERT_TRUE(status.hasCondition());
  EXPECT_EQ(status.condition(), ConditionKind::kReadError);
}

TEST_F(ProblemFileReaderTest, RecordsKeepTheSeparatorAndTheProblemLineAsRead) {
  const std::string longTitle(kKeptSeparatorBytes + 10, 'T');
  const std::string problem = "4.,20.,22.,10.,27.,.12,30.,26.565,.25";
  const std::string columns60 = "   4000  20000  22000  10000  27000  120 300000 265650   250";
  const std::string fullTitle(kKeptSeparatorBytes, 'F');
  openWith("  WALL 1\t\033 \r\n" + problem + "\n" + longTitle + "\r\n" + columns60 +
           "  beyond\r\n" + fullTitle + "\r\n" + problem + "\nend\n");
  Status status;
  ProblemRecord r;
  ASSERT_TRUE(reader_.next(&r, &status)) << status.ToString();
  EXPECT_EQ(r.separator, "  WALL 1\t\033 ");  // the line end dropped, nothing else
  EXPECT_FALSE(r.separatorCut);
  EXPECT_EQ(r.line, problem);
  EXPECT_EQ(r.lineNumber, 2);
  EXPECT_EQ(r.values.BETA, 26.565);
  ASSERT_TRUE(reader_.next(&r, &status)) << status.ToString();
  EXPECT_EQ(r.separator, longTitle.substr(0, kKeptSeparatorBytes));
  EXPECT_TRUE(r.separatorCut);
  EXPECT_EQ(r.line, columns60);  // only the columns that hold fields
  EXPECT_EQ(r.lineNumber, 4);
  EXPECT_EQ(r.values.XA, 4.0);
  ASSERT_TRUE(reader_.next(&r, &status)) << status.ToString();
  EXPECT_EQ(r.separator, fullTitle);  // as long as a separator is kept, and whole
  EXPECT_FALSE(r.separatorCut);
  EXPECT_FALSE(reader_.next(&r, &status));
  EXPECT_TRUE(status.ok()) << status.ToString();
  EXPECT_FALSE(reader_.endedAfterProblemLine());
}

}  // namespace
