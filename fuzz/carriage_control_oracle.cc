/*
 * Builds the bytes each channel should hold from its records, with no use of the program's sinks:
 * plain handling ends each record with CR LF, while carriage control lets a record's first
 * character decide what surrounds the rest.
 */
#include "fuzz/carriage_control_oracle.h"

#include <string_view>

#include "fuzz/oracle.h"

NO_COVERAGE std::string plainBytesOf(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& r : records) bytes.append(r).append("\r\n");
  return bytes;
}

NO_COVERAGE std::string carriageControlBytesOf(const std::vector<std::string>& records) {
  std::string bytes;
  bool lineOpen = false;
  for (const std::string& r : records) {
    const char control = r.empty() ? ' ' : r[0];
    const std::string_view rest = r.empty() ? std::string_view() : std::string_view(r).substr(1);
    // Each record leaves its line open, so its LF waits for the next record's control; '+' and '1'
    // drop that LF, and the close adds the last one.
    const std::string_view newLine = lineOpen ? "\n" : "";
    switch (control) {
      case '0': bytes.append(newLine).append("\n").append(rest).append("\r"); break;
      case '1': bytes.append("\f").append(rest).append("\r"); break;
      case '+': bytes.append(rest).append("\r"); break;
      case '$': bytes.append(newLine).append(rest); break;
      case '\0': bytes.append(rest); break;
      default: bytes.append(newLine).append(rest).append("\r"); break;
    }
    lineOpen = true;
  }
  if (lineOpen) bytes.append("\n");
  return bytes;
}
