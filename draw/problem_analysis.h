// One problem analysed for its drawing: the search run as the report runs
// it, with every trial kept in the order the search evaluated it.
#ifndef PAWEDGE_DRAW_PROBLEM_ANALYSIS_H_
#define PAWEDGE_DRAW_PROBLEM_ANALYSIS_H_

#include <optional>
#include <vector>

#include "review/max_thrust_wedge.h"
#include "method/problem.h"
#include "method/search.h"
#include "method/wedge.h"

struct TrialPoint {
  double THETA, WABD, WACGB;
};

struct ProblemAnalysis {
  ProblemInput input;
  SearchOutcome outcome;
  // Every trial in search order: the failed ones as the observer saw them,
  // then the converged one (outcome.converged) when the search converged.
  std::vector<TrialPoint> trials;
  // The maximum-thrust wedge of the same section with the thrust at the
  // reported ANGPA: present when the search converged and its PAH and
  // plane are finite.
  std::optional<MaxThrust> maxThrust;
};

ProblemAnalysis analyseProblem(const ProblemInput& in);

#endif  // PAWEDGE_DRAW_PROBLEM_ANALYSIS_H_
