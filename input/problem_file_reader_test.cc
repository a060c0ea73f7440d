#include "input/problem_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/process_runner.h"

namespace {

class ProblemFileReaderTest : public testing::Test {
 protected:
  void SetUp() override { installConditionThrower(); }

  // Opens a file holding `text`; fails the test when that cannot be done.
  void openWith(const std::string& text) {
    writeFile(path_, text);
    std::string error;
    ASSERT_TRUE(reader_.open(path_, &error)) << error;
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
  std::string error;
  for (const ProblemInput& e : expected) {
    ProblemInput p;
    ASSERT_EQ(reader_.next(&p, &error), ProblemFileReader::Status::kProblem) << error;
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
  EXPECT_EQ(reader_.next(&p, &error), ProblemFileReader::Status::kEnd);
}

TEST_F(ProblemFileReaderTest, FailuresNameTheLineAndField) {
  static const struct {
    const char* text;
    int goodProblems;
    const char* error;
    bool endedAfterProblemLine;
  } cases[] = {
      {"", 0, "walls.txt: the file is empty", false},
      {"sep\n4.,20.,22.,10.,27.,.12,30.,26.565,.25", 1,
       "walls.txt: the file ends after line 2 without its final separator line", true},
      {"sep\n4.,20.,22.,10.,27.,.12,30.,26.565,.25\nsep\n4.,20.,22.,10.,27.,.12,30.,26.5x5,.25\n",
       1, "walls.txt, line 4: field 8 (BETA) is not a number", false},
      {"sep\n4.,20.,22.,10.,27.,.12,30.,26.565,1E999\n", 0,
       "walls.txt, line 2: field 9 (WSC) is not a number", false},
  };
  for (const auto& c : cases) {
    ProblemFileReader reader;
    writeFile(path_, c.text);
    std::string error;
    ASSERT_TRUE(reader.open(path_, &error)) << error;
    ProblemInput p;
    for (int i = 0; i < c.goodProblems; ++i) {
      ASSERT_EQ(reader.next(&p, &error), ProblemFileReader::Status::kProblem) << c.text;
    }
    ASSERT_EQ(reader.next(&p, &error), ProblemFileReader::Status::kFailed) << c.text;
    EXPECT_EQ(error, path_.substr(0, path_.size() - 9) + c.error);
    EXPECT_EQ(reader.endedAfterProblemLine(), c.endedAfterProblemLine) << c.text;
  }
}

TEST_F(ProblemFileReaderTest, RecordsKeepTheSeparatorAndTheProblemLineAsRead) {
  const std::string longTitle(kKeptSeparatorBytes + 10, 'T');
  const std::string problem = "4.,20.,22.,10.,27.,.12,30.,26.565,.25";
  const std::string columns60 = "   4000  20000  22000  10000  27000  120 300000 265650   250";
  openWith("  WALL 1\t\033 \r\n" + problem + "\n" + longTitle + "\r\n" + columns60 +
           "  beyond\r\nend\n");
  std::string error;
  ProblemRecord r;
  ASSERT_EQ(reader_.next(&r, &error), ProblemFileReader::Status::kProblem) << error;
  EXPECT_EQ(r.separator, "  WALL 1\t\033 ");  // the line end dropped, nothing else
  EXPECT_EQ(r.line, problem);
  EXPECT_EQ(r.lineNumber, 2);
  EXPECT_EQ(r.values.BETA, 26.565);
  ASSERT_EQ(reader_.next(&r, &error), ProblemFileReader::Status::kProblem) << error;
  EXPECT_EQ(r.separator, longTitle.substr(0, kKeptSeparatorBytes));
  EXPECT_EQ(r.line, columns60);  // only the columns that hold fields
  EXPECT_EQ(r.lineNumber, 4);
  EXPECT_EQ(r.values.XA, 4.0);
  EXPECT_EQ(reader_.next(&r, &error), ProblemFileReader::Status::kEnd);
  EXPECT_FALSE(reader_.endedAfterProblemLine());
}

}  // namespace
