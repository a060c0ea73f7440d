/*
 * Converts the current time to local time with localtime_r.
 */
#include "platform/local_clock.h"

std::tm readLocalClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}
