/*
 * Checks Status through its accessors and its text, then checks userMessage through the one line
 * it gives for each kind of failure. Each test loops over a static table of cases and attaches the
 * case's name to any failure, so a broken row is named in the output. The first table covers
 * success, a system call's error number, a condition with and without an error number, and a
 * failure in the caller's own words.
 */
#include "status/status.h"
#include "status/user_message.h"

#include <gtest/gtest.h>

TEST(Status, SaysWhatFailedAndWhatItMapsTo) {
  static const struct {
    const char* name;
    Status status;
    bool ok;
    bool hasCondition;
    ConditionKind condition;
    int osError;
    const char* text;
  } cases[] = {
      {"success", Status(), true, false, ConditionKind::kOpenFailure, 0, "ok"},
      {"system call", Status::OsError("in.dat", 2, "No such file or directory"), false, false,
       ConditionKind::kOpenFailure, 2, "in.dat: No such file or directory"},
      {"condition with errno", Status::Failure(ConditionKind::kReadError, "in.dat", 5, "EIO"),
       false, true, ConditionKind::kReadError, 5, "in.dat: EIO"},
      {"condition without errno", Status::Failure(ConditionKind::kInputConversion, "in.dat"),
       false, true, ConditionKind::kInputConversion, 0, "in.dat: "},
      {"own words", Status::Failure("in.dat", "the file is empty"), false, false,
       ConditionKind::kOpenFailure, 0, "in.dat: the file is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.status.ok(), c.ok);
    EXPECT_EQ(c.status.hasCondition(), c.hasCondition);
    // condition() is compared only where a condition is set, so the condition column of the other
    // rows is never read.
    if (c.hasCondition) {
      EXPECT_EQ(c.status.condition(), c.condition);
    }
    EXPECT_EQ(c.status.osError(), c.osError);
    EXPECT_EQ(c.status.ToString(), c.text);
  }
}

// One wording per kind of failure, whoever met it.
TEST(UserMessage, WordsEachKindOfFailureOneWay) {
  static const struct {
    const char* name;
    Status status;
    const char* message;
  } cases[] = {
      {"success", Status(), ""},
      {"open", Status::FileError(FailureKind::kOpen, "in.dat", 2, "No such file or directory"),
       "cannot open in.dat: No such file or directory"},
      {"read", Status::FileError(FailureKind::kRead, "in.dat", 21, "Is a directory"),
       "cannot read in.dat: Is a directory"},
      {"write", Status::FileError(FailureKind::kWrite, "out.csv", 27, "File too large"),
       "cannot write out.csv: File too large"},
      {"a fault at a column", Status::Fault("w.toml", 9, 1, "phii: unknown key"),
       "w.toml:9:1: phii: unknown key"},
      {"a fault of a line", Status::Fault("w.toml", 8, 0, "a line longer than 1 MiB"),
       "w.toml:8: a line longer than 1 MiB"},
      {"usage", Status::Usage("no INPUT given"), "no INPUT given"},
      {"own words", Status::Failure("in.dat", "the file changed while it was read"),
       "in.dat: the file changed while it was read"},
      {"followed by more",
       Status::FileError(FailureKind::kOpen, "w.toml", 2, "No such file or directory")
           .followedBy("; the run stops"),
       "cannot open w.toml: No such file or directory; the run stops"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(userMessage(c.status), c.message) << c.name;
  }
  const Status mapped = Status::Fault("in.dat", 4, 28, "field 8 (BETA) is not a number")
                            .withCondition(ConditionKind::kInputConversion);
  EXPECT_EQ(userMessage(mapped), "in.dat:4:28: field 8 (BETA) is not a number");
  ASSERT_TRUE(mapped.hasCondition());
  EXPECT_EQ(mapped.condition(), ConditionKind::kInputConversion);
}
