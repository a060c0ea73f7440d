/*
 * Runs real captures against this test program's own debug information: one taken directly from a
 * non-inlined routine, and others taken by a condition handler that throws the frames back to the
 * test, including a call through a forced inline routine.
 */
#include "diag/trace_capture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "condition/condition.h"
#include "tests/process_runner.h"

namespace {

int captureLine = 0;

__attribute__((noinline)) TraceCapture captureHere() {
  // The line number is recorded on the same source line as the call, so the first frame's line
  // must equal it.
  captureLine = __LINE__; TraceCapture capture = captureTraceFrames(nullptr);
  return capture;
}

TEST(StackWalk, DescribesTheCallerFromItsDebugInformation) {
  const TraceCapture capture = captureHere();
  ASSERT_GE(capture.frames.size(), 2u);
  EXPECT_FALSE(capture.walkFailed);
  const TraceFrame& frame = capture.frames[0];
  EXPECT_EQ(frame.routine, "captureHere");
  EXPECT_EQ(frame.source, "trace_capture_test.cc");
  EXPECT_EQ(frame.line, captureLine);
  EXPECT_EQ(frame.image, runningProgramName());
  EXPECT_FALSE(frame.inlined);
  // The pc is the address within the image, as a look-up in the file needs.
  Dl_info info;
  ASSERT_NE(dladdr(reinterpret_cast<void*>(frame.address), &info), 0);
  // The pc is the process address less the load base that dladdr reports for its image.
  EXPECT_EQ(frame.pc, frame.address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
  // The caller is the gtest method, shown with its qualifiers stripped.
  EXPECT_EQ(capture.frames[1].routine, "TestBody");
  EXPECT_EQ(capture.frames[1].source, "trace_capture_test.cc");
}

// Stands in for the process entry's handler: takes the traceback from
// where the condition was raised, then hands it back to the test.
struct RaisedTrace {
  TraceCapture capture;
};

[[noreturn]] void captureAndThrow(const Condition&) {
  // Starting after raiseCondition skips this handler and raiseCondition itself, so the capture
  // begins at the routine that raised.
  throw RaisedTrace{captureTraceFrames(reinterpret_cast<const void*>(&raiseCondition))};
}

int raiseLine = 0;
int inlinedRaiseLine = 0;
int inlinedCallLine = 0;

__attribute__((noinline)) void raisingRoutine() {
  // The line number and the raise share one source line, so the expected line is the call's own.
  raiseLine = __LINE__; raiseCondition(Condition{ConditionKind::kReadError, 5, "CONIN$"});
}

__attribute__((always_inline)) inline void inlinedRaiser() {
  inlinedRaiseLine = __LINE__; raiseCondition(Condition{ConditionKind::kEndOfFile, 7, "/f"});
}

__attribute__((noinline)) void callsInlinedRaiser() {
  inlinedCallLine = __LINE__; inlinedRaiser();
}

class RaisedCondition : public ::testing::Test {
 protected:
  // The throwing handler is installed for each test and the previous one restored afterwards, so
  // it never reaches other tests.
  void SetUp() override { previous_ = setConditionHandler(captureAndThrow); }
  void TearDown() override { setConditionHandler(previous_); }

  static TraceCapture traceOf(void (*routine)()) {
    try {
      routine();
    } catch (const RaisedTrace& raised) {
      return raised.capture;
    }
    // Reached only when the routine returned normally, that is, when the handler never ran.
    ADD_FAILURE() << "no condition was raised";
    return TraceCapture();
  }

 private:
  ConditionHandler previous_ = nullptr;
};

TEST_F(RaisedCondition, TracebackStartsAtTheRaisingRoutine) {
  const TraceCapture capture = traceOf(raisingRoutine);
  ASSERT_GE(capture.frames.size(), 2u);
  EXPECT_EQ(capture.frames[0].routine, "raisingRoutine");
  EXPECT_EQ(capture.frames[0].line, raiseLine);
  // traceOf called the routine through its pointer, so traceOf is the next frame.
  EXPECT_EQ(capture.frames[1].routine, "traceOf");
}

TEST_F(RaisedCondition, InlinedRoutinesAppearAsFramesOfTheirOwn) {
  const TraceCapture capture = traceOf(callsInlinedRaiser);
  ASSERT_GE(capture.frames.size(), 3u);
  EXPECT_EQ(capture.frames[0].routine, "inlinedRaiser");
  EXPECT_EQ(capture.frames[0].line, inlinedRaiseLine);
  EXPECT_TRUE(capture.frames[0].inlined);
  EXPECT_EQ(capture.frames[1].routine, "callsInlinedRaiser");
  EXPECT_EQ(capture.frames[1].line, inlinedCallLine);
  EXPECT_EQ(capture.frames[1].source, "trace_capture_test.cc");
  EXPECT_FALSE(capture.frames[1].inlined);
  // The inlined frame and the frame it was inlined into describe the same call address, so their
  // pc values are equal.
  EXPECT_EQ(capture.frames[1].pc, capture.frames[0].pc);
  EXPECT_EQ(capture.frames[2].routine, "traceOf");
}

}  // namespace
