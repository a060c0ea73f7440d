#include "check/problem_check.h"

#include "analysis/max_thrust_wedge.h"
#include "analysis/off_slope.h"
#include "input/line_hazards.h"
#include "text/separator_title.h"

namespace {

bool allFinite(const CheckedProblem& p) {
  const WedgeResult& r = *p.result;
  for (double v : {r.THETA, r.PAH, r.PAV, r.ANGPA, r.MOT, r.XB, p.planeDeg, p.maxPAH,
                   p.maxPlaneDeg, p.deviationPct}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

CheckedProblem fileWithoutProblems(std::string_view file) {
  CheckedProblem p;
  p.file = file;
  p.lineNumber = 1;
  p.noProblem = true;
  p.warnings.push_back({WarningKind::kNoProblems});
  return p;
}

CheckedProblem checkProblem(const ProblemRecord& record, std::string_view file, int number) {
  CheckedProblem p;
  p.file = file;
  p.problem = number;
  p.lineNumber = record.lineNumber;
  p.title = separatorTitle(record.separator);
  p.in = record.values;
  const ProblemInput& in = p.in;

  for (const LineHazard& h : problemLineHazards(record.line)) {
    p.warnings.push_back({h.kind == LineHazardKind::kImpliedDecimals ? WarningKind::kImpliedDecimals
                                                                     : WarningKind::kCommaShift,
                          h.field});
  }
  // Written negated so that a NaN is outside the method too.
  if (!(in.PHI > 0.0 && in.PHI < 90.0)) p.warnings.push_back({WarningKind::kPhiRange});
  if (!(in.BETA < in.PHI)) p.warnings.push_back({WarningKind::kBetaGePhi});
  if (isOffSlope(in)) p.warnings.push_back({WarningKind::kGOffSlope});

  const SearchOutcome outcome = runWedgeSearch(in, [](double, double, double, double, double) {});
  p.stop = outcome.stop;
  p.trials = outcome.failedTrials + (outcome.result ? 1 : 0);
  if (!outcome.result) {
    p.warnings.push_back({WarningKind::kNoConvergence});
    return p;
  }
  p.result = outcome.result;
  const WedgeResult& r = *p.result;
  p.planeDeg = in.PHI + r.THETA;
  const MaxThrust max = maxThrustWedge(in, r.ANGPA);
  p.maxPAH = max.PAH;
  p.maxPlaneDeg = max.planeDeg;
  p.deviationPct = 100.0 * (r.PAH - max.PAH) / max.PAH;
  if (!allFinite(p)) p.warnings.push_back({WarningKind::kNonFinite});
  if (p.deviationPct < -kBelowMaxWedgePercent) p.warnings.push_back({WarningKind::kBelowMaxWedge});
  return p;
}
