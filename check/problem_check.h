// One problem checked: pawedge's own search on its values, the maximum-
// thrust wedge of the same section with the thrust inclined as pawedge
// reports it, and the warnings.
#ifndef PAWEDGE_CHECK_PROBLEM_CHECK_H_
#define PAWEDGE_CHECK_PROBLEM_CHECK_H_

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "method/problem.h"
#include "method/search.h"
#include "input/problem_file_reader.h"
#include "review/problem_warnings.h"

struct CheckedProblem {
  std::string_view file;  // the input's name as given; its owner outlives the row
  int problem = 0;        // from 1 within its file
  int lineNumber = 0;     // of the problem line
  std::string title;      // separatorTitle of the separator line, as bytes (whole
                          // clusters of its first kKeptSeparatorBytes when cut)
  ProblemInput in{};
  SearchStop stop = SearchStop::kConverged;
  int trials = 0;                     // trials evaluated, the converged one included
  std::optional<WedgeResult> result;  // pawedge's, exactly when the search converged
  // With result only, else NaN:
  double planeDeg = NAN;      // PHI + THETA: pawedge's critical plane above the horizontal
  double maxPAH = NAN;        // the maximum-thrust wedge's PAH, with DELTA = ANGPA
  double maxPlaneDeg = NAN;   // its plane
  double deviationPct = NAN;  // 100 (PAH - maxPAH) / maxPAH
  double maxYbar = NAN;       // the height of its thrust's line of action above the heel
  double maxMOT = NAN;        // maxPAH maxYbar
  double motDeviationPct = NAN;  // 100 (MOT - maxMOT) / maxMOT
  bool maxUnbounded = false;  // no plane bounds the maximum: maxPAH is +infinity
  int nonFiniteTrials = 0;    // failed trials whose WABD or WACGB is not finite
  std::vector<Warning> warnings;
  // The row stands for a file that holds no problem: only `file`,
  // `lineNumber` (0 when the file is empty) and the warning kNoProblems
  // mean anything.
  bool noProblem = false;
  bool emptyFile = false;  // that file held no byte at all
};

// Checks the problem of `record`, the number-th of `file`, flagging
// results more than tolerancePct below the maximum-thrust wedge's, and a
// separator line cut to the bytes the reader keeps (kTitleCut). The caller
// adds kNoEndLine, which only the reading of the whole file can tell.
CheckedProblem checkProblem(const ProblemRecord& record, std::string_view file, int number,
                            double tolerancePct = kDefaultTolerancePct);

// The row of `file`, which holds no problem: its one line, or none when
// it is empty, and kNoProblems.
CheckedProblem fileWithoutProblems(std::string_view file, bool emptyFile = false);

#endif  // PAWEDGE_CHECK_PROBLEM_CHECK_H_
