// For tests that compare with the worked examples: a value as a Fixed field
// with 4 decimals prints it (the exact binary value rounded, ties to even).
#ifndef PAWEDGE_TESTS_PRINTED_VALUE_H_
#define PAWEDGE_TESTS_PRINTED_VALUE_H_

#include <cstdio>
#include <string>

inline std::string dec4(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

#endif  // PAWEDGE_TESTS_PRINTED_VALUE_H_
