// A whole run of pawedge-check over its input files, once the command
// line is read.
//
// Every input is read twice: first to check that it can be used whole
// (nothing is written for a file with an error) and to measure the wide
// table's widths, then to check and write its problems one at a time, so
// that memory stays flat however many problems a file holds. An input
// that is not a regular file (a pipe) cannot be read twice: its problems
// are checked in the first reading and held until they are written. Every
// input is checked before the first byte of output: when any cannot be
// used, each fault is told and nothing is written at all. A file that
// reads otherwise the second time (edited, cut or replaced in between)
// stops the run, and an output file is then not put in place.
#ifndef PAWEDGE_CHECK_CHECK_RUN_H_
#define PAWEDGE_CHECK_CHECK_RUN_H_

#include <functional>
#include <string>
#include <vector>

#include "check/check_options.h"
#include "check/problem_check.h"

// Exit statuses; an input or output failure outranks a warning.
inline constexpr int kNoWarnings = 0;
inline constexpr int kSomeWarnings = 1;
inline constexpr int kUnusable = 2;  // an input or the output could not be used, or bad usage

// Reads and checks every problem of every input, in order, and writes the
// output (standard output when options.output is empty) as it goes. An
// output that is one of the inputs under any name is refused first. An
// input that cannot be opened, read or converted is told by its reader's
// failure (for a field: file, line, column and field), and the run writes
// nothing. A file that
// ends right after a problem line is usable: its last problem gets
// kNoEndLine. A file that holds no problem at all, an empty one included,
// gives one row of its own, with kNoProblems. Returns the exit status.
int runCheck(const CheckOptions& options, const Complaint& complain);

#endif  // PAWEDGE_CHECK_CHECK_RUN_H_
