/*
 * Checks that loadLibdw gives a table only for a library holding every listed function.
 */
#include "platform/libdw_library.h"

#include <gtest/gtest.h>

namespace {

TEST(LibdwLibrary, LoadsOnlyALibraryThatHasEveryFunction) {
  static const struct {
    const char* fileName;
    bool loads;
  } cases[] = {
      {kLibdwFileName, true},
      {"libpawedge-no-such-library.so.1", false},
      {"libm.so.6", false},  // loads, but has none of libdw's functions
  };
  for (const auto& c : cases) {
    const std::unique_ptr<LibdwFunctions> functions = loadLibdw(c.fileName);
    ASSERT_EQ(functions != nullptr, c.loads) << c.fileName;
    // Every function is checked through the same macro list the table is built from.
    if (functions == nullptr) continue;
#define EXPECT_FOUND(name) EXPECT_NE(functions->name, nullptr) << #name;
    LIBDW_FUNCTIONS(EXPECT_FOUND)
#undef EXPECT_FOUND
  }
}

}  // namespace
