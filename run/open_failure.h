// The one mapping from the errno of a failed open to the condition that
// the open raises.
#ifndef PAWEDGE_RUN_OPEN_FAILURE_H_
#define PAWEDGE_RUN_OPEN_FAILURE_H_

#include "condition/condition.h"

// The condition an open failure with errno `error` raises, without its
// unit and file name. Whether it carries the errno is part of the answer.
Condition openFailureCondition(int error);

#endif  // PAWEDGE_RUN_OPEN_FAILURE_H_
