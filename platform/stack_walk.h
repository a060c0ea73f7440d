// Walks the calling thread's own stack: the code address of every active
// call, innermost first, as the unwinder finds them.
#ifndef PAWEDGE_PLATFORM_STACK_WALK_H_
#define PAWEDGE_PLATFORM_STACK_WALK_H_

#include <cstdint>
#include <vector>

class ProcessImages;

// At most this many physical frames are walked; the block limit cuts a
// traceback long before that.
inline constexpr int kMaxWalkedFrames = 512;

struct CallSite {
  std::uint64_t address = 0;  // inside the call instruction
  std::uint64_t cfa = 0;      // the frame's canonical frame address
};

struct CallStack {
  std::vector<CallSite> sites;  // innermost first
  // The walk ended itself: at kMaxWalkedFrames, or at a zero return
  // address, where the stack of the main thread ends.
  bool stoppedByWalk = false;
  // The unwinder ended with an error rather than at the stack's end.
  bool unwinderFailed = false;
};

// The calls now active, beginning inside walkCallStack itself: callers
// pick the frame they start from. Allocates; call it from an ordinary
// thread context, not from a signal handler.
CallStack walkCallStack();

// Whether the walk stopped before the stack's start. The unwinder takes a
// frame without unwind information for the end of the stack, so a walk
// that ends anywhere but in a thread's first routine stopped early too;
// that is known only when `images` read the symbol tables.
bool walkStoppedEarly(const CallStack& stack, const ProcessImages& images);

#endif  // PAWEDGE_PLATFORM_STACK_WALK_H_
