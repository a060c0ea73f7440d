// The traceback's frames: the calling thread's active calls, from the
// routine that met the failure outwards, each described from the
// program's debug information, with routines that were inlined shown as
// frames of their own.
#ifndef PAWEDGE_DIAG_TRACE_CAPTURE_H_
#define PAWEDGE_DIAG_TRACE_CAPTURE_H_

#include "diag/traceback.h"

// Describes the active calls, innermost first. The capture starts with the
// caller of `startAfterRoutine` (the routine at that address) when that
// routine is on the stack, and with the caller of captureTraceFrames
// otherwise. Allocates; call it from an ordinary thread context, not from a
// signal handler.
TraceCapture captureTraceFrames(const void* startAfterRoutine);

#endif  // PAWEDGE_DIAG_TRACE_CAPTURE_H_
