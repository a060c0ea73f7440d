#include "platform/companion_process.h"

#include <cstring>
#include <new>

#include "platform/atomic_output.h"
#include "platform/process_ending.h"
#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"

namespace {

// Set once by prepareCompanionProcess, before the handler can run.
const char* gToolName = "";
int gOutOfMemoryStatus = 2;

// Memory ran out: one line and the tool's status, with nothing left half
// written. Allocates nothing.
[[noreturn]] void outOfMemory() {
  removeUncommittedOutputs();
  static const char kTail[] = ": out of memory\n";
  writeAllDroppingFailure(kStandardError, gToolName, std::strlen(gToolName));
  writeAllDroppingFailure(kStandardError, kTail, sizeof kTail - 1);
  endProcess(gOutOfMemoryStatus);
}

}  // namespace

void prepareCompanionProcess(const char* name, int outOfMemoryStatus) {
  gToolName = name;
  gOutOfMemoryStatus = outOfMemoryStatus;
  ignoreFileSizeSignal();
  removeUncommittedOutputsOnSignals();
  std::set_new_handler(outOfMemory);
}
