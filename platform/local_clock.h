// The local time of day and date, as the operating system gives them.
#ifndef PAWEDGE_PLATFORM_LOCAL_CLOCK_H_
#define PAWEDGE_PLATFORM_LOCAL_CLOCK_H_

#include <ctime>

// Reads the local clock now, to the second. All fields are zero when the
// time cannot be had or converted. Thread-safe (localtime_r).
inline std::tm readLocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

#endif  // PAWEDGE_PLATFORM_LOCAL_CLOCK_H_
