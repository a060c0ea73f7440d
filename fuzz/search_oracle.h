// The search, as method/search.h describes it, checked against the trials
// its observer saw and the outcome it returned.
#ifndef PAWEDGE_FUZZ_SEARCH_ORACLE_H_
#define PAWEDGE_FUZZ_SEARCH_ORACLE_H_

#include <vector>

#include "method/problem.h"
#include "method/search.h"

// A failed trial as the search's observer receives it.
struct ObservedTrial {
  double THETA, WABD, WACGB, RATIO, XB;
};

// failedTrials is within 0..kMaxFailedTrials and is the number of observed
// trials; THETA walks from 10 in steps of 10, stepping back with a tenth of
// the step whenever WACGB does not exceed WABD; every observed trial fails
// trialAgrees and is evaluateTrial at its THETA; a converged outcome
// passes trialAgrees, comes within the bound and carries evaluateTrial and
// computeThrust at its THETA, the result taken from them; a search that
// gives up below the bound does so because the step no longer moves THETA.
void checkSearch(const ProblemInput& in, const std::vector<ObservedTrial>& trials,
                 const SearchOutcome& outcome);

#endif  // PAWEDGE_FUZZ_SEARCH_ORACLE_H_
