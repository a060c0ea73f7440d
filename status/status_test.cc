#include "status/status.h"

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
    if (c.hasCondition) {
      EXPECT_EQ(c.status.condition(), c.condition);
    }
    EXPECT_EQ(c.status.osError(), c.osError);
    EXPECT_EQ(c.status.ToString(), c.text);
  }
}
