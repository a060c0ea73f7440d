/*
 * Maps why a channel's file could not be opened to the Condition raised for it:
 * openFailureCondition turns an errno into a kind, openFailure adds unit and file name, and
 * nameFailure covers a name that could not be formed.
 */
#include "run/open_failure.h"

#include <cerrno>

Condition openFailureCondition(int error) {
  Condition c{ConditionKind::kOpenFailure, 0, {}, false, 0};
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      c.kind = ConditionKind::kFileNotFound;
      return c;
    case EACCES:
    case EPERM:
    case EROFS:
      c.kind = ConditionKind::kPermissionDenied;
      return c;
    case EEXIST:
      c.kind = ConditionKind::kCannotOverwrite;
      return c;
    case ENXIO:
    case ENODEV:
      c.kind = ConditionKind::kNoSuchDevice;
      return c;
    case ENAMETOOLONG:
      c.kind = ConditionKind::kFileNameError;
      return c;
    case EMFILE:
    case ENFILE:
      return c;  // too many open files: open failure without the code
    // Any unlisted errno keeps kOpenFailure and carries the errno itself: EIO gives hasOsError
    // true with osError EIO.
    default:
      c.hasOsError = true;
      c.osError = error;
      return c;
  }
}

Condition openFailure(int error, int unit, const std::string& path) {
  Condition c = openFailureCondition(error);
  c.unit = unit;
  c.fileName = path;
  return c;
}

Condition nameFailure(NameStatus status, int unit, const std::string& path) {
  const ConditionKind kind =
      status == NameStatus::kInvalid ? ConditionKind::kFileNameError : ConditionKind::kFileNotFound;
  return {kind, unit, path};
}
