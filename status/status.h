// The one way a reader, an opener or a writer below the program's top says
// that it failed: a Status value. A function that can fail returns false
// (or a failed Status) and fills the Status it was given; the caller
// decides what the failure means: pawedge maps it to a condition, the
// companions word it for their user with userMessage
// (status/user_message.h), the same words in every companion.
//
//   Status status;
//   const int fd = openForReading(path, &status);
//   if (fd < 0) return fail(userMessage(status));  // "cannot open PATH: No such file or directory"
//
// This folder is the bottom floor: it uses no other folder and calls
// nothing of the system.
#ifndef PAWEDGE_STATUS_STATUS_H_
#define PAWEDGE_STATUS_STATUS_H_

#include <string>
#include <utility>

#include "status/condition_kind.h"

// What a companion's user is told failed: the step on a file that the
// system refused, a fault at a place in what a file holds, a bad command
// line, or anything else.
enum class FailureKind {
  kOther,    // "WHAT: MESSAGE"
  kOpen,     // "cannot open PATH: MESSAGE"
  kRead,     // "cannot read PATH: MESSAGE"
  kWrite,    // "cannot write PATH: MESSAGE"
  kContent,  // "FILE:LINE:COLUMN: MESSAGE"
  kUsage,    // "MESSAGE"
};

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
  // A file that could not be opened, read or written (kind kOpen, kRead
  // or kWrite), with the errno (0 for none) and why.
  static Status FileError(FailureKind kind, std::string path, int osError, std::string message);
  // A fault in what a file holds: line and column from 1, 0 where the
  // fault has none (a bound of the whole line, of the whole file).
  static Status Fault(const std::string& file, int line, int column, std::string message);
  // A command line that cannot be used.
  static Status Usage(std::string message);

  // This failure, now also mapped to pawedge's condition `kind`.
  Status withCondition(ConditionKind kind) const;
  // This failure, with `more` after its message.
  Status followedBy(const std::string& more) const;

  bool ok() const { return !failed_; }
  // How a companion words it; kOther on success.
  FailureKind kind() const { return kind_; }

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
         std::string message, FailureKind failure = FailureKind::kOther)
      : failed_(true), hasCondition_(hasCondition), condition_(kind), osError_(osError),
        kind_(failure), what_(std::move(what)), message_(std::move(message)) {}

  bool failed_ = false;
  bool hasCondition_ = false;
  ConditionKind condition_ = ConditionKind::kOpenFailure;
  int osError_ = 0;
  FailureKind kind_ = FailureKind::kOther;
  std::string what_;
  std::string message_;
};

#endif  // PAWEDGE_STATUS_STATUS_H_
