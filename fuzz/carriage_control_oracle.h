// Record handling, as report/carriage_control.h describes it: the bytes
// that a channel must hold after the given records, written out here
// without the program's own handling.
#ifndef PAWEDGE_FUZZ_CARRIAGE_CONTROL_ORACLE_H_
#define PAWEDGE_FUZZ_CARRIAGE_CONTROL_ORACLE_H_

#include <string>
#include <vector>

// Plain handling (the console): each record and CR LF.
std::string plainBytesOf(const std::vector<std::string>& records);

// First-character carriage control (the report file), the file closed
// after the last record.
std::string carriageControlBytesOf(const std::vector<std::string>& records);

#endif  // PAWEDGE_FUZZ_CARRIAGE_CONTROL_ORACLE_H_
