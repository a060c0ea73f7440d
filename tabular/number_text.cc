/*
 * Writes doubles as text: the shortest round-trip form comes from std::to_chars and fixed decimals
 * from snprintf, with NaN and the infinities spelled out as words.
 */
#include "tabular/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void appendShortest(std::string* out, double v) {
  if (std::isnan(v)) {
    *out += "NaN";
  } else if (std::isinf(v)) {
    *out += v > 0 ? "Infinity" : "-Infinity";
  } else {
    char buf[32];  // the longest shortest form, "-2.2250738585072014e-308", is 24
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    out->append(buf, r.ptr);
  }
}

std::string shortest(double v) {
  std::string s;
  appendShortest(&s, v);
  return s;
}

std::string withDecimals(double v, int decimals) {
  // At 1e15 and above, and for NaN and the infinities, fixed decimals give way to shortest().
  if (!std::isfinite(v) || std::fabs(v) >= 1e15) return shortest(v);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}
