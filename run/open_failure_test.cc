/*
 * Checks openFailureCondition against a table of errnos: each listed errno must give its expected
 * kind, and must carry the errno exactly when the table says so.
 */
#include "run/open_failure.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// Each row holds an errno, the kind expected, and whether the condition keeps the errno; EMFILE
// and ENFILE keep the generic kind but drop the errno, unlike EISDIR, ELOOP and EIO.
static const struct {
  int error;
  ConditionKind kind;
  bool carriesErrno;
} mappings[] = {
    {ENOENT, ConditionKind::kFileNotFound, false},
    {ENOTDIR, ConditionKind::kFileNotFound, false},
    {EACCES, ConditionKind::kPermissionDenied, false},
    {EPERM, ConditionKind::kPermissionDenied, false},
    {EROFS, ConditionKind::kPermissionDenied, false},
    {EEXIST, ConditionKind::kCannotOverwrite, false},
    {ENXIO, ConditionKind::kNoSuchDevice, false},
    {ENODEV, ConditionKind::kNoSuchDevice, false},
    {ENAMETOOLONG, ConditionKind::kFileNameError, false},
    {EMFILE, ConditionKind::kOpenFailure, false},
    {ENFILE, ConditionKind::kOpenFailure, false},
    {EISDIR, ConditionKind::kOpenFailure, true},
    {ELOOP, ConditionKind::kOpenFailure, true},
    {EIO, ConditionKind::kOpenFailure, true},
};

TEST(OpenFailureCondition, MapsEachErrorOnce) {
  for (const auto& m : mappings) {
    const Condition c = openFailureCondition(m.error);
    // strerror names the errno in a failure message, so a failing row is identifiable.
    EXPECT_EQ(c.kind, m.kind) << std::strerror(m.error);
    EXPECT_EQ(c.hasOsError, m.carriesErrno) << std::strerror(m.error);
    if (m.carriesErrno) {
      EXPECT_EQ(c.osError, m.error);
    }
  }
}

}  // namespace
