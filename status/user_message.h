// The one wording of a failure for a companion's user: every companion
// tells the same failure in the same words, whatever part of it met the
// failure.
#ifndef PAWEDGE_STATUS_USER_MESSAGE_H_
#define PAWEDGE_STATUS_USER_MESSAGE_H_

#include <string>

#include "status/status.h"

// "cannot open PATH: No such file or directory", "cannot read PATH: Is a
// directory", "cannot write PATH: File too large", "FILE:4:21: field 8
// (BETA) is not a number", a usage failure's own words, and "WHAT:
// MESSAGE" for anything else (see FailureKind); empty on success. One
// line, as given: the tool escapes it for the terminal.
std::string userMessage(const Status& status);

#endif  // PAWEDGE_STATUS_USER_MESSAGE_H_
