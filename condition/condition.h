// A failure met while a channel is opened, read or written. A Condition is
// raised where it happens and never caught: raiseCondition hands it to the
// handler that the process entry installed, which reports it and ends the
// process. Nothing unwinds and no further statement of the caller runs.
#ifndef PAWEDGE_CONDITION_CONDITION_H_
#define PAWEDGE_CONDITION_CONDITION_H_

#include <string>

// The kinds a run can meet; the value of each is its condition number, which
// is also the exit status of a run that it ends.
enum class ConditionKind : int {
  kPermissionDenied = 9,     // permission to access file denied
  kCannotOverwrite = 10,     // cannot overwrite existing file
  kEndOfFile = 24,           // end-of-file during read
  kFileNotFound = 29,        // file not found
  kOpenFailure = 30,         // open failure
  kWriteError = 38,          // error during write
  kReadError = 39,           // error during read
  kNoSuchDevice = 42,        // no such device
  kFileNameError = 43,       // file name specification error
  kWriteReadOnly = 47,       // write to READONLY file
  kInputConversion = 64,     // input conversion error
};

struct Condition {
  ConditionKind kind;
  int unit = 0;              // the channel's unit number (5, -4, -1, 6, 7)
  std::string fileName;      // "CONIN$", "CONOUT$" or a full path name
  bool hasOsError = false;   // true when the failing call left an errno
  int osError = 0;
};

// Receives every raised Condition; must not return.
using ConditionHandler = void (*)(const Condition&);

// Installs the handler; the process entry calls it before the run starts.
// Returns the previous handler.
ConditionHandler setConditionHandler(ConditionHandler handler);

// Hands the condition to the installed handler. Kept out of line so that a
// traceback taken in the handler has the raising routine as its caller.
[[noreturn]] void raiseCondition(const Condition& condition);

#endif  // PAWEDGE_CONDITION_CONDITION_H_
