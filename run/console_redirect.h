// A console channel's environment variable (FORT5, FOR_READ, FOR_PRINT,
// FORT6): set to a name that is not blank, it sends the channel to that
// file instead of the standard stream.
#ifndef PAWEDGE_RUN_CONSOLE_REDIRECT_H_
#define PAWEDGE_RUN_CONSOLE_REDIRECT_H_

#include <string>

#include "platform/full_path.h"

struct Redirect {
  bool active = false;              // a file instead of the standard stream
  NameStatus status = NameStatus::kOk;
  std::string fullPath;             // the file's full path, for diagnostics too
};

inline Redirect redirectFor(const std::string& variableValue) {
  Redirect r;
  if (trimAnswer(variableValue).empty()) return r;
  r.active = true;
  r.status = formFullPath(variableValue, &r.fullPath);
  return r;
}

#endif  // PAWEDGE_RUN_CONSOLE_REDIRECT_H_
