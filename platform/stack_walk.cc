#include "platform/stack_walk.h"

#include <unwind.h>

#include <cstring>

#include "platform/frame_description.h"

namespace {

_Unwind_Reason_Code collectFrame(_Unwind_Context* context, void* arg) {
  CallStack& stack = *static_cast<CallStack*>(arg);
  if (static_cast<int>(stack.sites.size()) >= kMaxWalkedFrames) {
    stack.stoppedByWalk = true;
    return _URC_NORMAL_STOP;
  }
  int beforeInstruction = 0;
  std::uint64_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
  if (ip == 0) {
    stack.stoppedByWalk = true;
    return _URC_NORMAL_STOP;
  }
  // A return address points after its call; step back into the call so
  // that the line and any inlined routine are those of the call itself.
  if (beforeInstruction == 0) --ip;
  stack.sites.push_back({ip, _Unwind_GetCFA(context)});
  return _URC_NO_REASON;
}

// The routines a thread's stack begins with.
bool isOutermostRoutine(const char* name) {
  static const char* const kOutermost[] = {"_start",   "clone",   "clone3",
                                           "__clone", "__clone3", "start_thread"};
  if (name == nullptr) return false;
  for (const char* outermost : kOutermost) {
    if (std::strcmp(name, outermost) == 0) return true;
  }
  return false;
}

}  // namespace

__attribute__((noinline)) CallStack walkCallStack() {
  CallStack stack;
  stack.sites.reserve(64);
  const _Unwind_Reason_Code walked = _Unwind_Backtrace(collectFrame, &stack);
  stack.unwinderFailed = walked != _URC_END_OF_STACK && !stack.stoppedByWalk;
  return stack;
}

bool walkStoppedEarly(const CallStack& stack, const ProcessImages& images) {
  if (stack.unwinderFailed) return true;
  if (stack.stoppedByWalk || stack.sites.empty() || !images.symbolTablesRead()) return false;
  std::uint64_t start = 0;
  return !isOutermostRoutine(images.routineSymbolAt(stack.sites.back().address, &start));
}
