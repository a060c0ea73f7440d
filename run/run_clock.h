// The run's date and time texts, formed once at start-up from the local clock.
#ifndef PAWEDGE_RUN_RUN_CLOCK_H_
#define PAWEDGE_RUN_RUN_CLOCK_H_

#include <array>
#include <ctime>

using RunTimeText = std::array<char, 8>;  // HH:MM:SS
using RunDateText = std::array<char, 9>;  // DD-MON-YY, month in upper case

RunTimeText formatRunTime(const std::tm& local);
RunDateText formatRunDate(const std::tm& local);

// Reads the local clock now.
std::tm readLocalClock();

#endif  // PAWEDGE_RUN_RUN_CLOCK_H_
