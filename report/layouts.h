// One writer per line layout of the program: the dialogue's prompts and
// messages on the console, and the report header, input echo, iteration
// lines, result block and closing line; and the records of one problem in
// the order the run writes them. Each writer hands whole records to
// the sink(s) it is given. Where two sinks are given, the records are laid
// out once and go completely to the first sink, then to the second.
#ifndef PAWEDGE_REPORT_LAYOUTS_H_
#define PAWEDGE_REPORT_LAYOUTS_H_

#include <string_view>

#include "method/problem.h"
#include "method/search.h"
#include "report/record_sink.h"

// Dialogue, console.
void writeSourcePrompt(RecordSink& console);
void writeScreenEntryPrompt(RecordSink& console);
void writeReportFilePrompt(RecordSink& console);
// Free-form: the report channel while it still writes to standard output.
void writeOverwriteQuestion(RecordSink& reportOnConsole);
void writeExitMessage(RecordSink& console);  // free-form

// Once per run, report file. date9 ("29-JUN-08") and time8 ("14:05:09") go
// into the header one character per field; filler4 is the problem-number
// text (four blanks).
void writeReportHeader(RecordSink& report, std::string_view date9,
                       std::string_view filler4, std::string_view time8);

// Per problem: the report file before the search, the console after the
// result block.
void writeInputEcho(RecordSink& sink, int problemNumber, const ProblemInput& in);

// Per failed trial, console then report file.
void writeIterationLine(RecordSink& first, RecordSink* second, double THETA,
                        double WABD, double WACGB, double RATIO, double XB);

// Per problem, console then report file: the block of a converged search,
// or in its place the line of a search that gave up.
void writeResultBlock(RecordSink& first, RecordSink* second, const WedgeResult& r);
void writeNoConvergence(RecordSink& first, RecordSink* second, int failedTrials);

// At the normal end of the dialogue, console.
void writeClosingLine(RecordSink& console);

// One problem, number problemNumber, analysed and written as the run writes
// it: the input echo to the report file; then, as the search goes, each
// failed trial's iteration line to the console and then the report file;
// the result block, or the no-convergence line in its place, likewise; last
// the input echo on the console. Returns the search's outcome. The program
// and its problem fuzz target both write a problem through this.
SearchOutcome writeProblemRecords(RecordSink& console, RecordSink& report, int problemNumber,
                                  const ProblemInput& in);

#endif  // PAWEDGE_REPORT_LAYOUTS_H_
