// pawedge-check's words for the warnings of a problem (which of them
// apply is review/problem_warnings.h's to say): a one-line explanation
// for the text report.
#ifndef PAWEDGE_CHECK_WARNINGS_H_
#define PAWEDGE_CHECK_WARNINGS_H_

#include <string>

#include "review/problem_warnings.h"

struct CheckedProblem;

// One line, without the file and line number: the field of a line hazard,
// the kind, and what it means for this problem, e.g.
//   field YA: implied-decimals: digits without a decimal point take 3 ...
// The other kinds name the values concerned in their text; the two below
// the maximum-thrust wedge name the tolerance.
std::string explainWarning(const Warning& w, const CheckedProblem& p, double tolerancePct);

#endif  // PAWEDGE_CHECK_WARNINGS_H_
