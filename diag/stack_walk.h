// Walks the calling thread's own stack and describes every frame from the
// program's debug information: image, address within the image, routine,
// source file and line, with routines that were inlined shown as frames
// of their own.
#ifndef PAWEDGE_DIAG_STACK_WALK_H_
#define PAWEDGE_DIAG_STACK_WALK_H_

#include "diag/traceback.h"

// At most this many physical frames are walked; the block limit cuts a
// traceback long before that.
inline constexpr int kMaxWalkedFrames = 512;

// Describes the active calls, innermost first. The capture starts with the
// caller of `startAfterRoutine` (the routine at that address) when that
// routine is on the stack, and with the caller of captureTraceFrames
// otherwise. Allocates; call it from an ordinary thread context, not from a
// signal handler.
TraceCapture captureTraceFrames(const void* startAfterRoutine);

#endif  // PAWEDGE_DIAG_STACK_WALK_H_
