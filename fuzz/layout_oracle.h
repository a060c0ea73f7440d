// The records of one problem, as report/layouts.cc lays them out: literals
// and fields in a fixed order, so that every record of a layout has the
// layout's literal text and fixed length, and each field shows its value.
#ifndef PAWEDGE_FUZZ_LAYOUT_ORACLE_H_
#define PAWEDGE_FUZZ_LAYOUT_ORACLE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "method/problem.h"
#include "method/search.h"
#include "fuzz/search_oracle.h"

inline constexpr int kEchoRecords = 11;
inline constexpr int kHeaderRecords = 6;
inline constexpr int kResultRecords = 6;

// The iteration line of a failed trial.
void checkIterationLine(std::string_view record, const ObservedTrial& t);

// records[at...] hold the result block of outcome, or the no-convergence
// line in its place. Returns the number of those records.
int checkOutcomeRecords(const std::vector<std::string>& records, std::size_t at,
                        const SearchOutcome& outcome);

// records[at...] hold the input echo of problem number problemNumber.
void checkInputEcho(const std::vector<std::string>& records, std::size_t at, int problemNumber,
                    const ProblemInput& in);

// records begin with the header of a report written on 29-JUN-08 at
// 14:05:09.
void checkReportHeader(const std::vector<std::string>& records);

#endif  // PAWEDGE_FUZZ_LAYOUT_ORACLE_H_
