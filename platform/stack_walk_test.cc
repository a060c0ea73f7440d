/*
 * Checks that a walk begins in walkCallStack, then its caller, and runs out to a thread's first
 * routine. It also checks walkStoppedEarly on walks that end at the thread's start, end short,
 * stop at their own limit, or meet an unwinder failure, each with and without symbol tables.
 */
#include "platform/stack_walk.h"

#include <gtest/gtest.h>

#include "platform/frame_description.h"

namespace {

// noinline gives walkHere a frame of its own, so that sites[1] lies inside it.
__attribute__((noinline)) CallStack walkHere() {
  CallStack stack = walkCallStack();
  return stack;
}

// The start of the routine that holds the call at `site`, or 0.
std::uint64_t routineOf(const ProcessImages& images, const CallSite& site) {
  std::uint64_t start = 0;
  return images.routineSymbolAt(site.address, &start) != nullptr ? start : 0;
}

TEST(StackWalk, BeginsInsideTheWalkAndGoesOutToTheThreadsStart) {
  const ProcessImages images;
  const CallStack stack = walkHere();
  ASSERT_GE(stack.sites.size(), 3u);
  // The first two sites are compared by routine start, not by address, because each site points
  // inside its call.
  EXPECT_EQ(routineOf(images, stack.sites[0]), reinterpret_cast<std::uint64_t>(&walkCallStack));
  EXPECT_EQ(routineOf(images, stack.sites[1]), reinterpret_cast<std::uint64_t>(&walkHere));
  EXPECT_FALSE(stack.unwinderFailed);
  EXPECT_FALSE(walkStoppedEarly(stack, images));
}

TEST(StackWalk, StoppedEarlyUnlessItEndsInAThreadsFirstRoutine) {
  const ProcessImages images;
  const ProcessImages withoutSymbols(nullptr);
  const CallStack walked = walkHere();
  // Walks that the unwinder ended, at the thread's start and short of it
  // (in the test's own code).
  CallStack whole = walked;
  // Clearing stoppedByWalk makes walkStoppedEarly look up the routine of the last site instead of
  // answering false at once.
  whole.stoppedByWalk = false;
  CallStack cut = whole;
  // Two sites leave walkHere as the last one: not a thread's first routine, so the walk counts as
  // stopped early when symbols are read.
  cut.sites.resize(2);
  CallStack cutByWalk = cut;
  // A walk that hit its own limit is never called early, even though it ends short.
  cutByWalk.stoppedByWalk = true;
  CallStack failed = walked;
  // unwinderFailed decides alone: the cases expect true even with symbols unread.
  failed.unwinderFailed = true;
  static const struct {
    const char* what;
    const CallStack& stack;
    const ProcessImages& images;
    bool early;
  } cases[] = {
      {"as walked", walked, images, false},
      {"ends at the thread's start", whole, images, false},
      {"ends short", cut, images, true},
      {"ends short, symbols unread", cut, withoutSymbols, false},
      {"ends short, by the walk's own limit", cutByWalk, images, false},
      {"unwinder failed", failed, images, true},
      {"unwinder failed, symbols unread", failed, withoutSymbols, true},
  };
  // Each case's label is printed with a failed expectation.
  for (const auto& c : cases) EXPECT_EQ(walkStoppedEarly(c.stack, c.images), c.early) << c.what;
}

}  // namespace
