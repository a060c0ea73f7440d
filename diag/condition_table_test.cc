/*
 * Checks that every condition kind the program raises has a severe table entry under the kind's
 * own number. It also checks that a diagnostic line formed for that kind starts with the severe
 * prefix and number and carries the unit and file.
 */
#include "diag/condition_table.h"

#include <gtest/gtest.h>

#include "condition/condition.h"
#include "diag/diagnostic_line.h"

namespace {

TEST(ConditionTable, EveryKindHasItsOwnSevereEntry) {
  static const ConditionKind kinds[] = {
      ConditionKind::kPermissionDenied, ConditionKind::kCannotOverwrite,
      ConditionKind::kEndOfFile,        ConditionKind::kFileNotFound,
      ConditionKind::kOpenFailure,      ConditionKind::kWriteError,
      ConditionKind::kReadError,        ConditionKind::kNoSuchDevice,
      ConditionKind::kFileNameError,    ConditionKind::kWriteReadOnly,
      ConditionKind::kInputConversion,
  };
  for (ConditionKind kind : kinds) {
    const ConditionEntry* entry = findConditionEntry(static_cast<int>(kind));
    ASSERT_NE(entry, nullptr) << static_cast<int>(kind);
    EXPECT_EQ(entry->severity, Severity::kSevere);
    // The line is expected to start with the prefix and the number in parentheses, e.g. "runmsg:
    // severe (29): " for file not found, with unit 6 and file F filled into the template.
    const std::string line = formDiagnosticLine(Condition{kind, 6, "F"});
    EXPECT_EQ(line.find("runmsg: severe (" + std::to_string(static_cast<int>(kind)) + "): "), 0u)
        << line;
    EXPECT_NE(line.find(", unit 6, file F\n"), std::string::npos) << line;
  }
}

TEST(ConditionTable, SeverityPrefixes) {
  EXPECT_STREQ(severityPrefix(Severity::kInfo), "runmsg: info");
  EXPECT_STREQ(severityPrefix(Severity::kWarning), "runmsg: warning");
  EXPECT_STREQ(severityPrefix(Severity::kError), "runmsg: error");
  EXPECT_STREQ(severityPrefix(Severity::kSevere), "runmsg: severe");
}

}  // namespace
