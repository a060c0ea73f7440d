#include "diag/trace_capture.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "diag/routine_name.h"
#include "platform/frame_description.h"
#include "platform/stack_walk.h"

namespace {

// Whether the call at `address` lies in the routine that starts at
// `routine`. Without the symbol tables a call counts as in it when it lies
// just past the routine's start: the routines asked about are short.
bool callIsIn(const ProcessImages& images, std::uint64_t address, std::uint64_t routine) {
  if (!images.symbolTablesRead()) return address >= routine && address - routine < 256;
  std::uint64_t start = 0;
  return images.routineSymbolAt(address, &start) != nullptr && start == routine;
}

// The index of the first call past the handling: the caller of the frame
// in `startAfterRoutine`, else the caller of captureTraceFrames.
std::size_t firstRunCall(const ProcessImages& images, const std::vector<CallSite>& sites,
                         const void* startAfterRoutine) {
  const void* marks[] = {startAfterRoutine, reinterpret_cast<const void*>(&captureTraceFrames)};
  for (const void* mark : marks) {
    if (mark == nullptr) continue;
    for (std::size_t i = 0; i < sites.size(); ++i) {
      if (callIsIn(images, sites[i].address, reinterpret_cast<std::uint64_t>(mark))) {
        return i + 1;
      }
    }
  }
  return 0;
}

TraceFrame traceFrame(CodeFrame&& code) {
  TraceFrame frame;
  frame.image = std::move(code.image);
  frame.pc = code.pc;
  frame.routine = !code.debugName.empty() ? std::move(code.debugName)
                                          : routineNameFromSymbol(code.symbol.c_str());
  frame.line = code.line;
  frame.source = std::move(code.source);
  frame.address = code.address;
  frame.moduleBase = code.moduleBase;
  frame.frameAddress = code.frameAddress;
  frame.inlined = code.inlined;
  return frame;
}

}  // namespace

TraceCapture captureTraceFrames(const void* startAfterRoutine) {
  const CallStack stack = walkCallStack();
  // Loads libdw the first time a traceback is described.
  const ProcessImages images;
  TraceCapture capture;
  capture.walkFailed = walkStoppedEarly(stack, images);
  std::vector<CodeFrame> described;
  for (std::size_t i = firstRunCall(images, stack.sites, startAfterRoutine);
       i < stack.sites.size(); ++i) {
    described.clear();
    images.describeCallAt(stack.sites[i].address, stack.sites[i].cfa, described);
    for (CodeFrame& code : described) capture.frames.push_back(traceFrame(std::move(code)));
  }
  return capture;
}
