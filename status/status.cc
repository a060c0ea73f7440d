/*
 * Builds failed Status values through named factories, all sharing one private constructor. The
 * factories differ in whether a condition is set, which errno is kept and which FailureKind
 * wording applies. Fault folds the file, line and column into the subject. withCondition and
 * followedBy return altered copies and leave the original unchanged.
 */
#include "status/status.h"

Status Status::OsError(std::string what, int errnum, std::string message) {
  // hasCondition is false, so kOpenFailure is only a filler and condition() must not be read.
  return Status(ConditionKind::kOpenFailure, false, std::move(what), errnum, std::move(message));
}

Status Status::Failure(ConditionKind kind, std::string what, int osError, std::string message) {
  // The only factory that sets hasCondition; for any other Status, only withCondition sets it.
  return Status(kind, true, std::move(what), osError, std::move(message));
}

Status Status::Failure(std::string what, std::string message) {
  return Status(ConditionKind::kOpenFailure, false, std::move(what), 0, std::move(message));
}

std::string Status::ToString() const {
  if (ok()) return "ok";
  return what_ + ": " + message_;
}

Status Status::FileError(FailureKind kind, std::string path, int osError, std::string message) {
  return Status(ConditionKind::kOpenFailure, false, std::move(path), osError, std::move(message),
                kind);
}

Status Status::Fault(const std::string& file, int line, int column, std::string message) {
  std::string place = file;
  // A 0 part is dropped: (b.toml, 1, 9) gives "b.toml:1:9", (b.toml, 3, 0) gives "b.toml:3", and a
  // column without a line is dropped too.
  if (line > 0) place += ":" + std::to_string(line);
  if (line > 0 && column > 0) place += ":" + std::to_string(column);
  return Status(ConditionKind::kOpenFailure, false, std::move(place), 0, std::move(message),
                FailureKind::kContent);
}

Status Status::Usage(std::string message) {
  return Status(ConditionKind::kOpenFailure, false, "", 0, std::move(message),
                FailureKind::kUsage);
}

Status Status::withCondition(ConditionKind kind) const {
  Status mapped = *this;
  mapped.hasCondition_ = true;
  mapped.condition_ = kind;
  return mapped;
}

Status Status::followedBy(const std::string& more) const {
  Status longer = *this;
  // Appended with no separator, so `more` must bring its own.
  longer.message_ += more;
  return longer;
}
