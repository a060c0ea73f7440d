// The kinds of failure that pawedge reports as conditions. The value of
// each is its condition number, which is also the exit status of a run
// that it ends. Here, below every folder, so that a Status can name the
// condition a failure maps to.
#ifndef PAWEDGE_STATUS_CONDITION_KIND_H_
#define PAWEDGE_STATUS_CONDITION_KIND_H_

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

#endif  // PAWEDGE_STATUS_CONDITION_KIND_H_
