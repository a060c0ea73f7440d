/*
 * Tests the line readers against in-memory sources built from a string, a unit and a file name.
 * Each test reads lines in order from one source, then checks what the readers return or raise;
 * raised conditions are caught and compared by kind, unit and file name. The last test runs both
 * forms of each input-file reader on fresh sources holding the same text.
 */
#include "input/readers.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "condition/condition.h"
#include "tests/raised_condition.h"
#include "tests/string_line_source.h"

namespace {

const std::string kConsole = "CONIN$";
const std::string kInputFile = "/data/walls/input.dat";

class ReadersTest : public ::testing::Test {
 protected:
  // Runs read, which must raise; returns what it raised.
  template <class Read>
  static Condition raisedBy(Read read) {
    const std::optional<Condition> raised = ::raisedBy(read);
    // A missing raise is recorded as a non-fatal failure and a default Condition returned, so the
    // caller's field checks still run.
    if (!raised) ADD_FAILURE() << "nothing was raised";
    return raised.value_or(Condition{});
  }

  static void expectCondition(const Condition& c, ConditionKind kind, int unit,
                              const std::string& fileName) {
    EXPECT_EQ(c.kind, kind);
    EXPECT_EQ(c.unit, unit);
    EXPECT_EQ(c.fileName, fileName);
    // The conditions tested here come from end of input or conversion, never from a failed read,
    // so none may carry an OS error.
    EXPECT_FALSE(c.hasOsError);
  }
};

std::string nameOf(const NameText& name) {
  return std::string(name.begin(), name.end());
}

std::string padded(std::string text) {
  // Shorter text is filled with blanks to 24 characters; longer text would be cut to its first 24.
  text.resize(24, ' ');
  return text;
}

TEST_F(ReadersTest, NameLineTakesTwentyFourCharactersOfOneLine) {
  StringLineSource in(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234\n"
      "\n"
      " input.dat\n"
      "in,put\tdat\n",
      5, kConsole);
  // The 30-character line yields only its first 24 characters; an empty line gives 24 blanks, and
  // a leading blank, comma or tab is kept as typed.
  EXPECT_EQ(nameOf(readNameLine(in)), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(nameOf(readNameLine(in)), padded(""));
  EXPECT_EQ(nameOf(readNameLine(in)), padded(" input.dat"));
  EXPECT_EQ(nameOf(readNameLine(in)), padded("in,put\tdat"));
  expectCondition(raisedBy([&] { readNameLine(in); }),
                  ConditionKind::kEndOfFile, 5, kConsole);
}

TEST_F(ReadersTest, AnswerLineTakesItsFirstCharacter) {
  // A last line without a line feed still counts, and the unit is reported as given, negative or
  // not.
  StringLineSource in("yes\n\nN", -4, kConsole);
  EXPECT_EQ(readAnswerLine(in), 'y');
  EXPECT_EQ(readAnswerLine(in), ' ');
  EXPECT_EQ(readAnswerLine(in), 'N');
  expectCondition(raisedBy([&] { readAnswerLine(in); }),
                  ConditionKind::kEndOfFile, -4, kConsole);
}

TEST_F(ReadersTest, ScreenProblemConsumesTheWholeLongLine) {
  // Everything past column 60 is dropped by the source, not held.
  const std::string text =
      "     10     20     30      1      2  120   30.5     10   250" +
      std::string(100000, 'x') + "\n     15\n";
  StringLineSource in(text, 5, kConsole);
  const ProblemInput first = readScreenProblem(in);
  EXPECT_EQ(first.XA, 10);
  // GAMMA and WSC are typed as 120 and 250 on the line and must arrive as 0.12 and 0.25.
  EXPECT_EQ(first.GAMMA, 0.12);
  EXPECT_EQ(first.WSC, 0.25);
  // XA 15 from the next line shows the long tail was consumed with the first line and not carried
  // over.
  EXPECT_EQ(readScreenProblem(in).XA, 15);
  EXPECT_LE(in.largestKeep(), 60u);
  expectCondition(raisedBy([&] { readScreenProblem(in); }),
                  ConditionKind::kEndOfFile, 5, kConsole);
}

// An input file is read as separator, problem, separator, problem...; its
// end is an indication where a problem line is due and fatal where a
// separator is due.
TEST_F(ReadersTest, FileEndsAtProblemOrSeparatorLine) {
  // problems counts separator and problem pairs read before the end; endsAtSeparator says whether
  // that end falls where a separator is due or where a problem line is.
  static const struct {
    const char* name;
    std::string_view text;
    int problems;
    bool endsAtSeparator;
  } cases[] = {
      {"three lines", "separator\n  12345\nseparator\n", 1, false},
      {"two lines", "separator\n  12345\n", 1, true},
      {"last line without line feed", "\n  12345\n1.2.3 junk\n  12345", 2,
       true},
      {"separator alone", "separator\n", 0, false},
      {"empty file", "", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StringLineSource in(c.text, kInputFileUnit, kInputFile);
    // In "three lines" one pair is read and the second separator consumed, then readFileProblem
    // finds no line; "  12345" reads as XA 12.345.
    for (int i = 0; i < c.problems; ++i) {
      skipSeparatorLine(in);
      ProblemInput problem{};
      ASSERT_TRUE(readFileProblem(in, &problem));
      EXPECT_EQ(problem.XA, 12.345);
    }
    if (c.endsAtSeparator) {
      expectCondition(raisedBy([&] { skipSeparatorLine(in); }),
                      ConditionKind::kEndOfFile, kInputFileUnit, kInputFile);
    } else {
      skipSeparatorLine(in);
      ProblemInput problem{};
      EXPECT_FALSE(readFileProblem(in, &problem));
    }
  }
}

TEST_F(ReadersTest, UnconvertibleFieldRaisedOnTheLinesUnit) {
  // An x in a numeric field of the console line, and 1.2.3 in the file line, cannot be converted;
  // each raises on its own source.
  StringLineSource console("  12  x\n", 5, kConsole);
  expectCondition(raisedBy([&] { readScreenProblem(console); }),
                  ConditionKind::kInputConversion, 5, kConsole);

  StringLineSource file("separator\n      1   1.2.3\n", kInputFileUnit, kInputFile);
  skipSeparatorLine(file);
  ProblemInput problem{};
  expectCondition(raisedBy([&] { readFileProblem(file, &problem); }),
                  ConditionKind::kInputConversion, kInputFileUnit, kInputFile);
}

}  // namespace

// Each reader of an input file comes twice: the plain one raises the
// condition, try... fills the Status with it and raises nothing.
TEST_F(ReadersTest, TheTryReadersReportWhatTheOthersRaise) {
  enum Read { kSeparator, kProblem };
  static const struct {
    const char* name;
    const char* text;  // read up to the failing line
    Read read;
    bool fails;               // false: a clean end, false and status ok
    ConditionKind condition;  // when it fails; unused otherwise
  } cases[] = {
      {"no separator line", "", kSeparator, true, ConditionKind::kEndOfFile},
      {"a field that is no number", "1.2.3\n", kProblem, true, ConditionKind::kInputConversion},
      {"no problem line", "", kProblem, false, ConditionKind::kEndOfFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProblemInput problem{};
    // Each form reads its own source made from the same text, so both start at the first line.
    StringLineSource raising(c.text, kInputFileUnit, kInputFile);
    const auto read = [&] {
      if (c.read == kSeparator) {
        skipSeparatorLine(raising);
      } else {
        EXPECT_FALSE(readFileProblem(raising, &problem));
      }
    };
    if (c.fails) {
      expectCondition(raisedBy(read), c.condition, kInputFileUnit, kInputFile);
    } else {
      EXPECT_FALSE(::raisedBy(read).has_value());
    }

    StringLineSource reporting(c.text, kInputFileUnit, kInputFile);
    // A fresh Status for each case, since one given to a try reader must be ok on entry.
    Status status;
    // The try form also runs under raisedBy, so a raise from it fails the check below instead of
    // ending the test.
    std::optional<Condition> raised = ::raisedBy([&] {
      EXPECT_FALSE(c.read == kSeparator ? trySkipSeparatorLine(reporting, &status)
                                        : tryReadFileProblem(reporting, &problem, &status));
    });
    EXPECT_FALSE(raised.has_value());
    EXPECT_EQ(status.ok(), !c.fails);
    if (c.fails) {
      ASSERT_TRUE(status.hasCondition());
      EXPECT_EQ(status.condition(), c.condition);
      EXPECT_EQ(status.what(), kInputFile);
    }
  }
}
