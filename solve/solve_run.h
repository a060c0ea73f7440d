// A whole run of pawedge-solve over its inputs, once the command line is
// read.
//
// Every input is read twice: first to check it whole and measure the wide
// table's widths, then to solve and write its walls one at a time, so that
// memory stays flat however many walls a file holds. An input that cannot
// be read twice (a pipe) is kept in memory by the first reading. Every
// input is checked before the first byte of output: when any cannot be
// used, each fault is told and nothing is written at all. A file that
// changes between the two readings stops the run (status 2), and an output
// file is then not put in place. A file without walls is flagged no-walls
// in a row of its own.
#ifndef PAWEDGE_SOLVE_SOLVE_RUN_H_
#define PAWEDGE_SOLVE_SOLVE_RUN_H_

#include <functional>
#include <string>

#include "platform/output_sink.h"
#include "solve/solve_options.h"

// Exit statuses; an input or output failure outranks a warning.
inline constexpr int kNoWarnings = 0;
inline constexpr int kSomeWarnings = 1;
inline constexpr int kUnusable = 2;

// Opens the output (standard output when options.output is empty), runs,
// and returns the exit status.
int runSolve(const SolveOptions& options, const Complaint& complain);

#endif  // PAWEDGE_SOLVE_SOLVE_RUN_H_
