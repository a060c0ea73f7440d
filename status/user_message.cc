/*
 * Words a Status by its kind: open, read and write failures put a verb before ToString(), a usage
 * failure gives its bare message, and any other kind gives ToString() itself.
 */
#include "status/user_message.h"

std::string userMessage(const Status& status) {
  if (status.ok()) return "";
  switch (status.kind()) {
    case FailureKind::kOpen:
      return "cannot open " + status.ToString();
    case FailureKind::kRead:
      return "cannot read " + status.ToString();
    case FailureKind::kWrite:
      return "cannot write " + status.ToString();
    case FailureKind::kUsage:
      return status.message();
    case FailureKind::kContent:
    case FailureKind::kOther:
      break;
  }
  return status.ToString();
}
