/*
 * Checks both encoders against literal byte strings, each carriage-control case under both
 * lineOpen states, and the text written at close.
 */
#include "report/carriage_control.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The buffer has the documented room of record.size() + 3 and is filled with '?', so a byte left
// unwritten within the returned count would show in the comparison.
std::string carriageControl(std::string_view record, bool lineOpen) {
  std::string out(record.size() + 3, '?');
  out.resize(encodeCarriageControlRecord(record, lineOpen, out.data()));
  return out;
}

TEST(CarriageControl, EveryControlCharacterBothStates) {
  using namespace std::string_literals;
  // The "\0AB"s case needs the s suffix: without it the std::string would stop at the NUL and test
  // an empty record.
  static const struct {
    std::string record;
    std::string whenClosed;  // lineOpen false
    std::string whenOpen;    // lineOpen true
  } cases[] = {
      {"0AB", "\nAB\r", "\n\nAB\r"},
      {"1AB", "\fAB\r", "\fAB\r"},
      {"+AB", "AB\r", "AB\r"},
      {"$AB", "AB", "\nAB"},
      {"\0AB"s, "AB", "AB"},
      {" AB", "AB\r", "\nAB\r"},
      {"-AB", "AB\r", "\nAB\r"},
      {"9", "\r", "\n\r"},
      {"", "\r", "\n\r"},  // an empty record counts as a single blank
      {"0", "\n\r", "\n\n\r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(carriageControl(c.record, false), c.whenClosed) << c.record;
    EXPECT_EQ(carriageControl(c.record, true), c.whenOpen) << c.record;
  }
}

TEST(CarriageControl, PlainRecordAndClose) {
  std::string out(8, '?');
  out.resize(encodePlainRecord(" AB ", out.data()));
  EXPECT_EQ(out, " AB \r\n");
  out.assign(2, '?');
  out.resize(encodePlainRecord("", out.data()));
  EXPECT_EQ(out, "\r\n");

  EXPECT_EQ(carriageControlClose(true), "\n");
  EXPECT_EQ(carriageControlClose(false), "");
}

}  // namespace
