/*
 * Checks each month's text and zero-padded fields against hand-built times, including a year past
 * 2099 that wraps to 00. Also checks that the time comes from the first clock reading and the date
 * from the second.
 */
#include "run/run_clock.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Only the fields the formatters read are set; the rest stay zero from the value-initialised tm.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// The arrays hold no terminator, so the whole 8 or 9 characters become the string compared.
std::string text(const RunTimeText& t) { return std::string(t.begin(), t.end()); }
std::string text(const RunDateText& d) { return std::string(d.begin(), d.end()); }

TEST(RunClock, TimeAndDateTexts) {
  static const struct {
    int year, month, day, hour, minute, second;
    const char* time;
    const char* date;
  } cases[] = {
      {2000, 1, 1, 0, 0, 0, "00:00:00", "01-JAN-00"},
      {2005, 2, 28, 23, 59, 59, "23:59:59", "28-FEB-05"},
      {1999, 3, 9, 14, 5, 9, "14:05:09", "09-MAR-99"},
      {2008, 4, 10, 1, 2, 3, "01:02:03", "10-APR-08"},
      {2010, 5, 31, 9, 10, 11, "09:10:11", "31-MAY-10"},
      {2008, 6, 29, 14, 5, 9, "14:05:09", "29-JUN-08"},
      {2100, 7, 4, 12, 0, 0, "12:00:00", "04-JUL-00"},
      {1970, 8, 15, 20, 30, 40, "20:30:40", "15-AUG-70"},
      {2001, 9, 30, 10, 59, 1, "10:59:01", "30-SEP-01"},
      {2026, 10, 1, 0, 0, 59, "00:00:59", "01-OCT-26"},
      {2019, 11, 11, 11, 11, 11, "11:11:11", "11-NOV-19"},
      {1999, 12, 31, 23, 59, 59, "23:59:59", "31-DEC-99"},
  };
  for (const auto& c : cases) {
    const std::tm t = at(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(text(formatRunTime(t)), c.time) << c.date;
    EXPECT_EQ(text(formatRunDate(t)), c.date) << c.date;
  }
}

TEST(RunClock, ReadsTheTimeBeforeTheDate) {
  // The clock passes midnight between the two readings.
  const std::tm readings[] = {at(1999, 12, 31, 23, 59, 59), at(2000, 1, 1, 0, 0, 0)};
  int calls = 0;
  RunTimeText time{};
  RunDateText date{};
  // The lambda returns the readings in turn and counts its calls, so the expectations prove the
  // clock is read exactly twice, time before date.
  readRunTimeAndDate([&] { return readings[calls++ % 2]; }, &time, &date);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(text(time), "23:59:59");
  EXPECT_EQ(text(date), "01-JAN-00");
}

}  // namespace
