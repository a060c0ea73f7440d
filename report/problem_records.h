// The records of one problem, in the order the run writes them. The
// program, its fuzz target and its tests all write a problem through this.
#ifndef PAWEDGE_REPORT_PROBLEM_RECORDS_H_
#define PAWEDGE_REPORT_PROBLEM_RECORDS_H_

#include "analysis/problem.h"
#include "analysis/search.h"
#include "report/record_sink.h"

// Analyses problem number problemNumber and writes its records: the input
// echo to the report file; then, as the search goes, each failed trial's
// iteration line to the console and then the report file; the result
// block, or the no-convergence line in its place, likewise; last the input
// echo on the console. Returns the search's outcome.
SearchOutcome writeProblemRecords(RecordSink& console, RecordSink& report, int problemNumber,
                                  const ProblemInput& in);

#endif  // PAWEDGE_REPORT_PROBLEM_RECORDS_H_
