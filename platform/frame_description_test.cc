/*
 * Tests ProcessImages against this program's own code. An address inside a known call must be
 * described with its routine name, source and line from the debug information. Without libdw, the
 * loader alone must still agree with libdw on the image and the image-relative address.
 */
#include "platform/frame_description.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <unwind.h>

#include <cstdint>
#include <string>

#include "tests/process_runner.h"

namespace {

// The address inside the call that reached it, as a stack walk gives it.
__attribute__((noinline)) std::uint64_t callerSite() {
  // Subtracting 1 moves from the return address, which may belong to the next line, back into the
  // call instruction.
  return reinterpret_cast<std::uint64_t>(__builtin_return_address(0)) - 1;
}

int callLine = 0;

// An address inside a call made on line callLine.
__attribute__((noinline)) std::uint64_t callSite() {
  // Both statements share one line so that __LINE__ is the line of the call to callerSite.
  callLine = __LINE__; const std::uint64_t site = callerSite();
  return site;
}

std::uint64_t loadBase(std::uint64_t address) {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(address), &info) == 0) return 0;
  return reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

TEST(ProcessImages, DescribesTheProgramsOwnCodeFromItsDebugInformation) {
  const ProcessImages images;
  ASSERT_TRUE(images.symbolTablesRead());
  const std::uint64_t site = callSite();
  std::vector<CodeFrame> frames;
  // The frame address is only passed through, so it must come back unchanged.
  images.describeCallAt(site, 0x7FF000, frames);
  ASSERT_EQ(frames.size(), 1u);
  const CodeFrame& frame = frames[0];
  EXPECT_EQ(frame.image, runningProgramName());
  EXPECT_EQ(frame.debugName, "callSite");
  EXPECT_EQ(frame.source, "frame_description_test.cc");
  EXPECT_EQ(frame.line, callLine);
  EXPECT_EQ(frame.address, site);
  EXPECT_EQ(frame.frameAddress, 0x7FF000u);
  // The expected pc uses dladdr's load base, a source independent of libdw.
  EXPECT_EQ(frame.pc, site - loadBase(site));
  EXPECT_FALSE(frame.inlined);
  std::uint64_t start = 0;
  EXPECT_NE(images.routineSymbolAt(site, &start), nullptr);
  // The symbol that holds the site must start at callSite itself.
  EXPECT_EQ(start, reinterpret_cast<std::uint64_t>(&callSite));
}

// Without libdw the dynamic loader still knows the image, the address
// within it and the exported names; nothing is known of the source.
TEST(ProcessImages, WithoutLibdwTheLoaderNamesTheImageAndExportedRoutines) {
  const ProcessImages withLibdw;
  const ProcessImages withoutLibdw(nullptr);
  EXPECT_FALSE(withoutLibdw.symbolTablesRead());
  static const struct {
    const char* what;
    std::uint64_t address;
    const char* symbol;  // as the loader tells it
  } cases[] = {
      {"the program's own code", callSite(), ""},
      {"an exported routine",
       reinterpret_cast<std::uint64_t>(&_Unwind_Backtrace) + 1, "_Unwind_Backtrace"},
  };
  for (const auto& c : cases) {
    std::vector<CodeFrame> known, loader;
    withLibdw.describeCallAt(c.address, 0, known);
    withoutLibdw.describeCallAt(c.address, 0, loader);
    ASSERT_EQ(loader.size(), 1u) << c.what;
    ASSERT_FALSE(known.empty()) << c.what;
    EXPECT_FALSE(loader[0].image.empty()) << c.what;
    // known.back() is the routine that holds the code, after any inlined frames.
    EXPECT_EQ(loader[0].image, known.back().image) << c.what;
    EXPECT_EQ(loader[0].pc, known.back().pc) << c.what;
    EXPECT_EQ(loader[0].moduleBase, loadBase(c.address)) << c.what;
    EXPECT_EQ(loader[0].symbol, c.symbol) << c.what;
    EXPECT_EQ(loader[0].debugName, "") << c.what;
    EXPECT_EQ(loader[0].line, 0) << c.what;
    EXPECT_EQ(loader[0].source, "") << c.what;
    std::uint64_t start = 0;
    // Without libdw no symbol table is read, so nothing is found, not even for an exported name.
    EXPECT_EQ(withoutLibdw.routineSymbolAt(c.address, &start), nullptr) << c.what;
  }
}

}  // namespace
