// What the fuzz targets' oracles share: how a failed property is reported,
// and doubles compared bit for bit. The oracles are kept out of the
// coverage instrumentation (NO_COVERAGE): libFuzzer is guided by the
// program's code alone, and the checks cost less.
#ifndef PAWEDGE_FUZZ_ORACLE_H_
#define PAWEDGE_FUZZ_ORACLE_H_

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#define NO_COVERAGE __attribute__((no_sanitize("coverage")))

// Prints the property that failed, and the record it failed on if any, then
// aborts, which libFuzzer reports as a crash with the input that caused it.
[[noreturn]] inline void failProperty(const char* what, std::string_view record = {}) {
  std::fprintf(stderr, "problem_fuzzer: property failed: %s\n", what);
  if (!record.empty()) {
    std::fprintf(stderr, "  record: \"%.*s\"\n", static_cast<int>(record.size()), record.data());
  }
  std::abort();
}

NO_COVERAGE inline void require(bool holds, const char* what, std::string_view record = {}) {
  if (!holds) failProperty(what, record);
}

// Equal bit for bit, any NaN equal to any NaN.
NO_COVERAGE inline bool same(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

NO_COVERAGE inline bool isPrintable(char c) { return c >= 0x20 && c <= 0x7e; }

#endif  // PAWEDGE_FUZZ_ORACLE_H_
