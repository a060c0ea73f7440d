// The run's date and time texts, formed once at start-up from the local clock.
#ifndef PAWEDGE_RUN_RUN_CLOCK_H_
#define PAWEDGE_RUN_RUN_CLOCK_H_

#include <array>
#include <ctime>
#include <functional>

using RunTimeText = std::array<char, 8>;  // HH:MM:SS
using RunDateText = std::array<char, 9>;  // DD-MON-YY, month in upper case

// Precondition for both: the fields used are in range (tm_mon 0..11).
RunTimeText formatRunTime(const std::tm& local);
RunDateText formatRunDate(const std::tm& local);

// Reads the clock for the time text, then reads it again for the date
// text: a run started at the last instant of a day may carry the next
// day's date with the previous day's time.
void readRunTimeAndDate(const std::function<std::tm()>& readClock, RunTimeText* time,
                        RunDateText* date);

#endif  // PAWEDGE_RUN_RUN_CLOCK_H_
