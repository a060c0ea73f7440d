/*
 * Checks that routine names are cut down to the bare name a traceback shows, both from demangled
 * text and from symbol table names.
 */
#include "diag/routine_name.h"

#include <gtest/gtest.h>

namespace {

TEST(RoutineName, DropsQualifiersReturnTypeAndParameters) {
  // Only top-level brackets end or split the name: "void foo<int>(int)" keeps foo<int>, operator
  // symbols are skipped whole, and a lambda's braces count as nesting, so its parameter list is
  // never taken for the routine's own.
  static const struct {
    const char* demangled;
    const char* shown;
  } cases[] = {
      {"runDialogue()", "runDialogue"},
      {"main", "main"},
      {"__libc_start_main", "__libc_start_main"},
      {"(anonymous namespace)::readLineOrRaise(char*, unsigned long, unsigned long*)",
       "readLineOrRaise"},
      {"ConsoleSink::writeRecord(std::basic_string_view<char, std::char_traits<char> >) const",
       "writeRecord"},
      {"void foo<int>(int)", "foo<int>"},
      {"std::vector<int, std::allocator<int> >::push_back(int const&)", "push_back"},
      {"ns::Outer<int>::Inner::operator()()", "operator()"},
      {"Fixed::operator<(Fixed const&) const", "operator<"},
      {"Cursor::operator->() const", "operator->"},
      {"runProgram(void (*)())", "runProgram"},
      {"main::{lambda(int)#1}::operator()(int) const", "operator()"},
  };
  // The demangled text is printed with each failure so that the failing case can be identified.
  for (const auto& c : cases) EXPECT_EQ(unqualifiedRoutineName(c.demangled), c.shown) << c.demangled;
}

// Mangled names go through the demangler; "_start" fails to demangle and is returned as it stands;
// an empty or null symbol gives an empty name.
TEST(RoutineName, DemanglesSymbolTableNames) {
  EXPECT_EQ(routineNameFromSymbol("_ZN12_GLOBAL__N_115readLineOrRaiseEPcmPm"), "readLineOrRaise");
  EXPECT_EQ(routineNameFromSymbol("_ZN2ns5OuterIiE5InnerclEv"), "operator()");
  EXPECT_EQ(routineNameFromSymbol("_start"), "_start");
  EXPECT_EQ(routineNameFromSymbol(""), "");
  EXPECT_EQ(routineNameFromSymbol(nullptr), "");
}

}  // namespace
