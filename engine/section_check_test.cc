#include "engine/section_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/test_section.h"

namespace {

// A load's rules as its kind gives them, for a section built without the
// reader (which refuses some of these first): the fault names the field
// as a wall file does.
TEST(SectionCheckTest, EachLoadMeetsItsKindsRules) {
  static const struct {
    LoadKindId kind;
    LoadValues load;
    const char* field;    // "" where the load is fine
    const char* message;
  } cases[] = {
      {kStripLoad, {1, INFINITY, 0}, "", ""},
      {kStripLoad, {-INFINITY, 2, 1}, "strip[2].from", "must be a finite number"},
      {kStripLoad, {1, -INFINITY, 1}, "strip[2].to", "must not be -inf"},
      // Each number's own range comes before -inf and the ends' order.
      {kStripLoad, {1, -INFINITY, -1}, "strip[2].q", "must be at least 0 (it is -1)"},
      {kStripLoad, {3, 2, 1}, "strip[2].to", "must not lie before from (3)"},
      {kLineLoad, {INFINITY, 1}, "line[2].x", "must be a finite number"},
      {kLineLoad, {1, -2}, "line[2].q", "must be at least 0 (it is -2)"},
      {kTrapezoidLoad, {1, 1, 0, 0}, "", ""},
      {kTrapezoidLoad, {1, INFINITY, 0, 1}, "trapezoid[2].to", "must be a finite number"},
      {kTrapezoidLoad, {1, 0.5, 0, 1}, "trapezoid[2].to", "must not lie before from (1)"},
      {kTrapezoidLoad, {1, 2, -1, 1}, "trapezoid[2].q_from", "must be at least 0 (it is -1)"},
      {kTrapezoidLoad, {1, 2, 1, 2e9}, "trapezoid[2].q_to",
       "must be at most 1e+09 in size (it is 2e+09)"},
  };
  for (const auto& c : cases) {
    GeneralSection s = baseSection(6, 30, 10);
    // The second load of its kind, after one that is fine.
    s.loads[c.kind] = {c.kind == kLineLoad ? LoadValues{1, 1} : LoadValues{1, 2, 1, 1}, c.load};
    const Status st = checkSection(s);
    SCOPED_TRACE(c.field);
    EXPECT_EQ(st.ok(), *c.field == '\0');
    if (!st.ok()) {
      EXPECT_EQ(st.what(), c.field);
      EXPECT_EQ(st.message(), c.message);
    }
  }
}

}  // namespace
