// A whole run of pawedge-check over its input files, without the command
// line and without writing anything.
#ifndef PAWEDGE_CHECK_CHECK_RUN_H_
#define PAWEDGE_CHECK_CHECK_RUN_H_

#include <string>
#include <vector>

#include "check/problem_check.h"

// Exit statuses; an input or output failure outranks a warning.
inline constexpr int kNoWarnings = 0;
inline constexpr int kSomeWarnings = 1;
inline constexpr int kUnusable = 2;  // an input or the output could not be used, or bad usage

struct CheckRun {
  std::vector<CheckedProblem> problems;  // of the usable files, in input and file order
  std::vector<std::string> failures;     // one line for each input that could not be used
};

// Reads and checks every problem of every input, in order. An input that
// cannot be opened, read or converted contributes no problem, only its
// reader's message (file, line and field). A file that ends right after a
// problem line is usable: its last problem gets kNoEndLine. A file that
// holds no problem at all gives one row of its own, with kNoProblems.
// The rows refer to the names in `inputs`, which must outlive them.
CheckRun checkInputs(const std::vector<std::string>& inputs);

// kUnusable when an input failed, else kSomeWarnings when a problem has a
// warning, else kNoWarnings.
int runStatus(const CheckRun& run);

#endif  // PAWEDGE_CHECK_CHECK_RUN_H_
