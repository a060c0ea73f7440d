// The one way a reader, an opener or a writer below the program's top says
// that it failed: a Status value. A function that can fail returns false
// (or a failed Status) and fills the Status it was given; the caller
// decides what the failure means. pawedge's readers take an optional
// Status*: given none, they raise their condition on the spot, so that a
// traceback starts in the routine that met the failure; given one, they
// fill it and return false, which is how the companions use them.
//
//   Status status;
//   const int fd = openForReading(path, &status);
//   if (fd < 0) return fail(status.ToString());  // "PATH: No such file or directory"
//
// This folder is the bottom floor: it uses no other folder and calls
// nothing of the system.
#ifndef PAWEDGE_STATUS_STATUS_H_
#define PAWEDGE_STATUS_STATUS_H_

#include <string>
#include <utility>

#include "status/condition_kind.h"

class Status {
 public:
  // Success.
  Status() = default;

  // A failed system call on `what` (a path, or what was being done), with
  // its errno and the system's text for it (osErrorStatus in
  // platform/system_error_text.h fills that in).
  static Status OsError(std::string what, int errnum, std::string message);
  // A failure that pawedge reports as the condition `kind`; osError is the
  // errno of the failing call, 0 when there was none.
  static Status Failure(ConditionKind kind, std::string what, int osError = 0,
                        std::string message = {});
  // Any other failure, told in `message`.
  static Status Failure(std::string what, std::string message);

  bool ok() const { return !failed_; }

  // The subject of the failure: the path, or what was being done.
  const std::string& what() const { return what_; }
  // True when the failure maps to one of pawedge's conditions.
  bool hasCondition() const { return hasCondition_; }
  // Precondition: hasCondition().
  ConditionKind condition() const { return condition_; }
  // The errno of the failing system call; 0 when there was none.
  int osError() const { return osError_; }
  // What went wrong, without the subject: the system's text for the errno,
  // or the failure's own words; empty on success.
  const std::string& message() const { return message_; }

  // "WHAT: MESSAGE", or "ok".
  std::string ToString() const;

 private:
  Status(ConditionKind kind, bool hasCondition, std::string what, int osError,
         std::string message)
      : failed_(true), hasCondition_(hasCondition), condition_(kind), osError_(osError),
        what_(std::move(what)), message_(std::move(message)) {}

  bool failed_ = false;
  bool hasCondition_ = false;
  ConditionKind condition_ = ConditionKind::kOpenFailure;
  int osError_ = 0;
  std::string what_;
  std::string message_;
};

#endif  // PAWEDGE_STATUS_STATUS_H_
