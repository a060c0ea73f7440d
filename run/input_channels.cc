#include "run/input_channels.h"

#include "condition/condition.h"
#include "platform/file_open.h"
#include "run/open_failure.h"

void ConsoleInputChannel::open() {
  if (redirect_.status != NameStatus::kOk) {
    raiseCondition(nameFailure(redirect_.status, unit_, redirect_.fullPath));
  }
  if (files_->clashes(slot_, redirect_.fullPath)) {
    raiseCondition({ConditionKind::kCannotOverwrite, unit_, redirect_.fullPath});
  }
  const OpenedFile f = openFile(redirect_.fullPath, OpenHow::kExistingReadOnly);
  if (f.fd < 0) raiseCondition(openFailure(f.error, unit_, redirect_.fullPath));
  files_->connected(slot_, f.fd);
  file_.emplace(f.fd, unit_, redirect_.fullPath);
}
