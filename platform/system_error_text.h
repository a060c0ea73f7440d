// The system's own text for an errno value.
#ifndef PAWEDGE_PLATFORM_SYSTEM_ERROR_TEXT_H_
#define PAWEDGE_PLATFORM_SYSTEM_ERROR_TEXT_H_

#include <cstring>
#include <string>
#include <utility>

#include "status/status.h"

// The text, or nullptr for a value the system has no text for. Thread-safe:
// strerrordesc_np gives nullptr where strerror would invent a text in a
// static buffer.
inline const char* systemErrorText(int error) { return strerrordesc_np(error); }

// The text, or "error N" for a value the system has no text for: the words
// a tool's one-line message ends with.
inline std::string systemErrorMessage(int error) {
  const char* text = systemErrorText(error);
  return text != nullptr ? text : "error " + std::to_string(error);
}

// A failed system call on `what` with its errno, told in the system's words.
inline Status osErrorStatus(std::string what, int error) {
  return Status::OsError(std::move(what), error, systemErrorMessage(error));
}

// A file that the system would not open, read or write (kind), with its
// errno, told in the system's words.
inline Status fileErrorStatus(FailureKind kind, std::string path, int error) {
  return Status::FileError(kind, std::move(path), error, systemErrorMessage(error));
}

#endif  // PAWEDGE_PLATFORM_SYSTEM_ERROR_TEXT_H_
