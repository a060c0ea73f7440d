/*
 * Builds the output row for one parsed problem, or for a file holding none. checkProblem runs
 * pawedge's search and the maximum-thrust wedge through figuresOf. It keeps the warnings, and
 * copies results and derived figures only when the search converged; otherwise they stay NaN.
 */
#include "check/problem_check.h"

#include "text/separator_title.h"

CheckedProblem fileWithoutProblems(std::string_view file, bool emptyFile) {
  CheckedProblem p;
  p.file = file;
  p.lineNumber = emptyFile ? 0 : 1;
  p.noProblem = true;
  p.emptyFile = emptyFile;
  p.warnings.push_back({WarningKind::kNoProblems});
  return p;
}

CheckedProblem checkProblem(const ProblemRecord& record, std::string_view file, int number,
                            double tolerancePct) {
  CheckedProblem p;
  p.file = file;
  p.problem = number;
  p.lineNumber = record.lineNumber;
  // A cut line keeps whole characters only; "cafe" cut after the e gives "caf", since an accent
  // may have been lost.
  p.title = record.separatorCut ? separatorTitleOfCut(record.separator)
                                 : std::string(separatorTitle(record.separator));
  p.in = record.values;

  const ProblemFigures f = figuresOf(p.in, record.line);
  p.warnings = problemWarnings(f, tolerancePct);
  // Appended after the search's warnings, so title-cut comes last.
  if (record.separatorCut) p.warnings.push_back({WarningKind::kTitleCut});
  p.stop = f.outcome.stop;
  // Failed trials plus the converged one: 17 failed and a result give 18.
  p.trials = f.outcome.failedTrials + (f.outcome.result ? 1 : 0);
  p.nonFiniteTrials = f.nonFiniteTrials;
  // Without convergence, the max and deviation fields stay NaN.
  if (!f.outcome.result) return p;
  p.result = f.outcome.result;
  const WedgeResult& r = *p.result;
  p.planeDeg = planeDegOf(p.in, r);
  p.maxPAH = f.max.PAH;
  p.maxPlaneDeg = f.max.planeDeg;
  p.maxUnbounded = f.max.unbounded;
  p.deviationPct = deviationPct(r.PAH, f.max.PAH);
  p.maxYbar = f.max.ybar;
  p.maxMOT = f.max.MOT;
  p.motDeviationPct = deviationPct(r.MOT, f.max.MOT);
  return p;
}
