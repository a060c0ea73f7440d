#include "diag/stack_walk.h"

#include <unwind.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "diag/frame_description.h"

namespace {

struct RawFrame {
  std::uint64_t address;  // inside the call instruction
  std::uint64_t cfa;
};

struct WalkState {
  std::vector<RawFrame> frames;
  bool stoppedHere = false;  // the walk was ended by collectFrame, not by a failure
};

_Unwind_Reason_Code collectFrame(_Unwind_Context* context, void* arg) {
  WalkState& state = *static_cast<WalkState*>(arg);
  if (static_cast<int>(state.frames.size()) >= kMaxWalkedFrames) {
    state.stoppedHere = true;
    return _URC_NORMAL_STOP;
  }
  int beforeInstruction = 0;
  std::uint64_t ip = _Unwind_GetIPInfo(context, &beforeInstruction);
  if (ip == 0) {
    state.stoppedHere = true;
    return _URC_NORMAL_STOP;
  }
  // A return address points after its call; step back into the call so
  // that the line and any inlined routine are those of the call itself.
  if (beforeInstruction == 0) --ip;
  state.frames.push_back({ip, _Unwind_GetCFA(context)});
  return _URC_NO_REASON;
}

__attribute__((noinline)) _Unwind_Reason_Code walkStack(WalkState& state) {
  return _Unwind_Backtrace(collectFrame, &state);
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

// Whether the call at `address` lies in the routine that starts at
// `routine`. Without the symbol tables a call counts as in it when it lies
// just past the routine's start: the routines asked about are short.
bool callIsIn(Dwfl* images, std::uint64_t address, std::uint64_t routine) {
  if (images == nullptr) return address >= routine && address - routine < 256;
  std::uint64_t start = 0;
  return routineSymbolAt(images, address, &start) != nullptr && start == routine;
}

// The index of the first frame past the handling: the caller of the frame
// in `startAfterRoutine`, else the caller of captureTraceFrames.
std::size_t firstRunFrame(Dwfl* images, const std::vector<RawFrame>& frames,
                          const void* startAfterRoutine) {
  const void* marks[] = {startAfterRoutine, reinterpret_cast<const void*>(&captureTraceFrames)};
  for (const void* mark : marks) {
    if (mark == nullptr) continue;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      if (callIsIn(images, frames[i].address, reinterpret_cast<std::uint64_t>(mark))) {
        return i + 1;
      }
    }
  }
  return 0;
}

}  // namespace

TraceCapture captureTraceFrames(const void* startAfterRoutine) {
  WalkState state;
  state.frames.reserve(64);
  const _Unwind_Reason_Code walked = walkStack(state);

  TraceCapture capture;
  capture.walkFailed = walked != _URC_END_OF_STACK && !state.stoppedHere;
  Dwfl* images = reportProcessImages();
  for (std::size_t i = firstRunFrame(images, state.frames, startAfterRoutine);
       i < state.frames.size(); ++i) {
    describeCallAt(images, state.frames[i].address, state.frames[i].cfa, capture.frames);
  }
  // The unwinder takes a frame without unwind information for the end of
  // the stack; a walk that ends anywhere but in a thread's first routine
  // stopped early.
  if (images != nullptr && !state.frames.empty() && !state.stoppedHere) {
    std::uint64_t start = 0;
    if (!isOutermostRoutine(routineSymbolAt(images, state.frames.back().address, &start))) {
      capture.walkFailed = true;
    }
  }
  releaseProcessImages(images);
  return capture;
}
