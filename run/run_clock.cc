/*
 * Builds the run's fixed-width time and date texts from a broken-down local time, with no
 * terminator in either array. readRunTimeAndDate calls the clock once per text, time first.
 */
#include "run/run_clock.h"

namespace {

constexpr char kMonths[12][4] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

void putTwoDigits(char* out, int value) {
  out[0] = static_cast<char>('0' + value / 10 % 10);
  out[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

RunTimeText formatRunTime(const std::tm& local) {
  RunTimeText t{};
  putTwoDigits(&t[0], local.tm_hour);
  t[2] = ':';
  putTwoDigits(&t[3], local.tm_min);
  t[5] = ':';
  putTwoDigits(&t[6], local.tm_sec);
  return t;
}

RunDateText formatRunDate(const std::tm& local) {
  RunDateText d{};
  putTwoDigits(&d[0], local.tm_mday);
  d[2] = '-';
  const char* month = kMonths[local.tm_mon];
  d[3] = month[0];
  d[4] = month[1];
  d[5] = month[2];
  d[6] = '-';
  // The year keeps two digits: 2100 is tm_year 200, 200 + 1900 = 2100, and 2100 % 100 prints 00.
  putTwoDigits(&d[7], (local.tm_year + 1900) % 100);
  return d;
}

void readRunTimeAndDate(const std::function<std::tm()>& readClock, RunTimeText* time,
                        RunDateText* date) {
  *time = formatRunTime(readClock());
  *date = formatRunDate(readClock());
}
