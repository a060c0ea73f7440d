/*
 * The search's observer appends each trial it reports; a converged trial is appended last, and the
 * maximum-thrust wedge is kept only when finite.
 */
#include "draw/problem_analysis.h"

#include <cmath>

ProblemAnalysis analyseProblem(const ProblemInput& in) {
  ProblemAnalysis a;
  a.input = in;
  a.outcome = runWedgeSearch(
      in, [&a](double THETA, double WABD, double WACGB, double, double) {
        a.trials.push_back({THETA, WABD, WACGB});
      });
  if (a.outcome.converged) {
    const TrialWedge& t = a.outcome.converged->trial;
    a.trials.push_back({t.THETA, t.WABD, t.WACGB});
    const MaxThrust m = maxThrustWedge(in, a.outcome.result->ANGPA);
    if (std::isfinite(m.PAH) && std::isfinite(m.planeDeg)) a.maxThrust = m;
  }
  return a;
}
