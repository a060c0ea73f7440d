/*
 * Writes one problem's records around runWedgeSearch in run order: the report's echo first, then
 * each failed trial's line to the console and the report through the callback, then the result or
 * no-convergence line, and the console echo last.
 */
#include "report/problem_records.h"

#include "report/layouts.h"

SearchOutcome writeProblemRecords(RecordSink& console, RecordSink& report, int problemNumber,
                                  const ProblemInput& in) {
  writeInputEcho(report, problemNumber, in);
  const SearchOutcome outcome = runWedgeSearch(
      in, [&](double THETA, double WABD, double WACGB, double RATIO, double XB) {
        writeIterationLine(console, &report, THETA, WABD, WACGB, RATIO, XB);
      });
  if (outcome.result) {
    writeResultBlock(console, &report, *outcome.result);
  } else {
    writeNoConvergence(console, &report, outcome.failedTrials);
  }
  writeInputEcho(console, problemNumber, in);
  return outcome;
}
