// The conditions that opening a channel's file raises: the one mapping
// from the errno of a failed open, and the failures of a name.
#ifndef PAWEDGE_RUN_OPEN_FAILURE_H_
#define PAWEDGE_RUN_OPEN_FAILURE_H_

#include <string>

#include "condition/condition.h"
#include "platform/full_path.h"

// The condition an open failure with errno `error` raises, without its
// unit and file name. Whether it carries the errno is part of the answer.
Condition openFailureCondition(int error);

// The same, on the channel of `unit` for the file `path`.
Condition openFailure(int error, int unit, const std::string& path);

// A name that could not be formed (status is not kOk): an invalid name is
// a file name error, an empty one a missing file.
Condition nameFailure(NameStatus status, int unit, const std::string& path);

#endif  // PAWEDGE_RUN_OPEN_FAILURE_H_
