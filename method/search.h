// The trial-wedge search: THETA walks up from 10 degrees in steps of 10;
// whenever WACGB no longer exceeds WABD the search steps back and goes on
// with a step a tenth as large, until WABD and WACGB agree within TOL.
#ifndef PAWEDGE_METHOD_SEARCH_H_
#define PAWEDGE_METHOD_SEARCH_H_

#include <cmath>
#include <optional>

#include "method/problem.h"
#include "method/wedge.h"

// The search gives up after this many failed trials.
inline constexpr int kMaxFailedTrials = 1000;

// The agreement test: strict, and a NaN RATIO fails it.
inline bool trialAgrees(double RATIO) { return std::fabs(RATIO - 1.0) < TOL; }

// Why the search stopped.
enum class SearchStop {
  kConverged,     // a trial passed the agreement test
  kTrialLimit,    // kMaxFailedTrials trials failed
  kThetaStalled,  // a step left THETA where it was, so no later trial differs
};

// The trial that passed the agreement test and its thrust: the wedge that
// the result block reports.
struct ConvergedWedge {
  TrialWedge trial;  // B, D, the geometry case and the weights
  Thrust thrust;     // PAH, ANGPA, PAV, MOT and the rule that chose ANGPA
};

// What the search found for one problem: the whole analysis of it.
struct SearchOutcome {
  SearchStop stop = SearchStop::kConverged;
  int failedTrials = 0;  // trials handed to the observer
  // Both present exactly when stop is kConverged.
  std::optional<ConvergedWedge> converged;
  std::optional<WedgeResult> result;  // the result block's values, taken from converged
};

// Runs the search for one problem. observer(THETA, WABD, WACGB, RATIO, XB)
// is called for every trial that fails the agreement test, and returns
// before the next trial is evaluated; the converged trial is not observed.
//
// The search stops unconverged after kMaxFailedTrials failed trials, or
// when a step no longer moves THETA; within that bound it is the plain walk
// described above. When both happen on the same trial, the stop is
// kTrialLimit.
template <class Observer>
SearchOutcome runWedgeSearch(const ProblemInput& in, Observer&& observer) {
  double STEP = 10.0;
  const double PSI = computePSI(in);
  double THETA = 10.0;
  const ProblemTangents tangents = computeTangents(in, PSI);

  SearchOutcome outcome;
  for (;;) {
    const TrialWedge trial = evaluateTrial(in, THETA, tangents);
    if (trialAgrees(trial.RATIO)) {
      const Thrust thrust = computeThrust(in, trial);
      outcome.stop = SearchStop::kConverged;
      outcome.converged = ConvergedWedge{trial, thrust};
      outcome.result = WedgeResult{.THETA = trial.THETA,
                                   .WABD = trial.WABD,
                                   .WACGB = trial.WACGB,
                                   .PAH = thrust.PAH,
                                   .ANGPA = thrust.ANGPA,
                                   .MOT = thrust.MOT,
                                   .PAV = thrust.PAV,
                                   .XB = trial.XB,
                                   .RATIO = trial.RATIO};
      return outcome;
    }
    observer(trial.THETA, trial.WABD, trial.WACGB, trial.RATIO, trial.XB);
    ++outcome.failedTrials;

    const double evaluated = THETA;
    if (trial.WACGB > trial.WABD) {
      THETA = THETA + STEP;
    } else {  // WACGB <= WABD, or either is NaN: step back and refine
      THETA = THETA - STEP;
      STEP = STEP / 10.0;
      THETA = THETA + STEP;
    }
    if (outcome.failedTrials >= kMaxFailedTrials) {
      outcome.stop = SearchStop::kTrialLimit;
      return outcome;
    }
    if (THETA == evaluated) {
      outcome.stop = SearchStop::kThetaStalled;
      return outcome;
    }
  }
}

#endif  // PAWEDGE_METHOD_SEARCH_H_
