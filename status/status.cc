#include "status/status.h"

Status Status::OsError(std::string what, int errnum, std::string message) {
  return Status(ConditionKind::kOpenFailure, false, std::move(what), errnum, std::move(message));
}

Status Status::Failure(ConditionKind kind, std::string what, int osError, std::string message) {
  return Status(kind, true, std::move(what), osError, std::move(message));
}

Status Status::Failure(std::string what, std::string message) {
  return Status(ConditionKind::kOpenFailure, false, std::move(what), 0, std::move(message));
}

std::string Status::ToString() const {
  if (ok()) return "ok";
  return what_ + ": " + message_;
}
