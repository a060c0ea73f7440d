// The local time of day and date, as the operating system gives them.
#ifndef PAWEDGE_PLATFORM_LOCAL_CLOCK_H_
#define PAWEDGE_PLATFORM_LOCAL_CLOCK_H_

#include <ctime>

// Reads the local clock now, to the second. All fields are zero when the
// time cannot be had or converted.
std::tm readLocalClock();

#endif  // PAWEDGE_PLATFORM_LOCAL_CLOCK_H_
