// The readers of the dialogue's answers and of problem lines. Each consumes
// exactly one line of its source and keeps only the characters it uses.
// End of input where a line is required, and a numeric field that cannot
// be converted, raise a Condition on the source's unit and file name; a
// failed read is raised by the source itself. The two readers of an input
// file come in two forms: one that raises as above (pawedge, whose
// tracebacks name it), and try..., which raises nothing, fills the Status
// it is given with the failure (its condition, the file name, an errno for
// a failed read) and returns false (the companions). A Status given must
// be ok on entry.
#ifndef PAWEDGE_INPUT_READERS_H_
#define PAWEDGE_INPUT_READERS_H_

#include <array>

#include "method/problem.h"
#include "input/line_source.h"

// A 24-character answer: the line's first 24 characters unchanged, blanks
// past the end of the line.
using NameText = std::array<char, 24>;

// For the input-source and report-file answers on the console input.
NameText readNameLine(LineSource& in);

// The first character of the line, a blank for an empty line. For the
// overwrite answer on the default console input.
char readAnswerLine(LineSource& in);

// A problem typed at the console, in ScreenLayout.
ProblemInput readScreenProblem(LineSource& in);

// Consumes the separator line before each problem line of an input file,
// whatever it holds; raises end-of-file when there is none (or the failed
// read).
void skipSeparatorLine(LineSource& in);
// The same, returning false with *status filled (end-of-file, or the failed
// read) where the other raises.
bool trySkipSeparatorLine(LineSource& in, Status* status);

// A problem line of the input file, in FileLayout. Returns false, reporting
// nothing, when the file has no further line; a failure (a field that
// cannot be converted, a failed read) raises.
bool readFileProblem(LineSource& in, ProblemInput* problem);
// The same, returning false with *status filled where the other raises
// (and false with *status ok at the end of the file).
bool tryReadFileProblem(LineSource& in, ProblemInput* problem, Status* status);

#endif  // PAWEDGE_INPUT_READERS_H_
