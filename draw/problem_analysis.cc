#include "draw/problem_analysis.h"

#include <cmath>

ProblemAnalysis analyseProblem(const ProblemInput& in) {
  ProblemAnalysis a;
  a.input = in;
  a.outcome = runWedgeSearch(
      in, [&a](double THETA, double WABD, double WACGB, double, double) {
        a.trials.push_back({THETA, WABD, WACGB});
      });
  if (a.outcome.result) {
    // The search hands back only the reported values; the trial is pure, so
    // evaluating it again at the converged THETA gives the same wedge.
    const TrialWedge t = evaluateTrial(in, a.outcome.result->THETA, computePSI(in));
    a.converged = t;
    a.trials.push_back({t.THETA, t.WABD, t.WACGB});
    const MaxThrust m = maxThrustWedge(in, a.outcome.result->ANGPA);
    if (std::isfinite(m.PAH) && std::isfinite(m.planeDeg)) a.maxThrust = m;
  }
  return a;
}
