/*
 * Replays the search's THETA walk from the failed trials its observer saw and checks the returned
 * outcome against that replay. Each observed trial is evaluated again with evaluateTrial at its
 * THETA and the same PSI, and must match field for field. THETA and STEP are advanced after each
 * trial as the search advances them, so after the loop THETA is the value the next trial would
 * use. The outcome's converged wedge, result and stop reason must then agree with each other and
 * with that next THETA.
 */
#include "fuzz/search_oracle.h"

#include "method/wedge.h"
#include "fuzz/oracle.h"

NO_COVERAGE void checkSearch(const ProblemInput& in, const std::vector<ObservedTrial>& trials,
                             const SearchOutcome& outcome) {
  require(outcome.failedTrials >= 0 && outcome.failedTrials <= kMaxFailedTrials,
          "failedTrials outside 0..kMaxFailedTrials");
  // Only failed trials are observed, so their count must equal failedTrials, which also caps
  // trials.size() at kMaxFailedTrials.
  require(static_cast<std::size_t>(outcome.failedTrials) == trials.size(),
          "failedTrials is not the number of observed trials");
  // PSI is computed once and passed to every re-evaluation below, so each evaluateTrial sees the
  // same PSI.
  const double PSI = computePSI(in);

  // THETA starts at 10 with a step of 10; the step goes on while WACGB
  // exceeds WABD, otherwise THETA steps back and the step becomes a tenth.
  double THETA = 10.0;
  double STEP = 10.0;
  for (const ObservedTrial& t : trials) {
    // Exact equality, not same(): the walk repeats the same arithmetic, so THETA should match to
    // the bit.
    require(t.THETA == THETA, "observed THETA is not the walk's next THETA");
    require(!trialAgrees(t.RATIO), "an observed trial passes the agreement test");
    // The observer sees the trial at THETA as evaluateTrial gives it.
    const TrialWedge again = evaluateTrial(in, t.THETA, PSI);
    require(same(again.WABD, t.WABD) && same(again.WACGB, t.WACGB) &&
                same(again.RATIO, t.RATIO) && same(again.XB, t.XB),
            "an observed trial differs from evaluateTrial at its THETA");
    if (t.WACGB > t.WABD) {
      THETA = THETA + STEP;
    } else {
      // Worked example: THETA 30 and STEP 10 with WACGB not above WABD give THETA 20, STEP 1,
      // THETA 21, so the walk backs up one step and goes on with a tenth of it.
      THETA = THETA - STEP;
      STEP = STEP / 10.0;
      THETA = THETA + STEP;
    }
  }

  require(outcome.converged.has_value() == outcome.result.has_value(),
          "a converged wedge without a result, or a result without one");
  require(outcome.result.has_value() == (outcome.stop == SearchStop::kConverged),
          "a result without convergence, or convergence without one");
  if (outcome.result) {
    const WedgeResult& r = *outcome.result;
    // A converged search used at most kMaxFailedTrials - 1 failures, since convergence must come
    // before the bound is reached.
    require(outcome.failedTrials < kMaxFailedTrials, "converged after the bound");
    require(trialAgrees(r.RATIO), "a converged RATIO fails the agreement test");
    // The converged THETA is the one the replayed walk reached after the last failed trial.
    require(r.THETA == THETA, "converged THETA is not the walk's next THETA");
    const TrialWedge trial = evaluateTrial(in, r.THETA, PSI);
    const Thrust thrust = computeThrust(in, trial);
    require(same(trial.WABD, r.WABD) && same(trial.WACGB, r.WACGB) &&
                same(trial.XB, r.XB) && same(trial.RATIO, r.RATIO) &&
                same(thrust.PAH, r.PAH) && same(thrust.ANGPA, r.ANGPA) &&
                same(thrust.MOT, r.MOT) && same(thrust.PAV, r.PAV),
            "the result differs from evaluateTrial and computeThrust at its THETA");
    // The converged wedge carried is the same trial and thrust, whole.
    const TrialWedge& t = outcome.converged->trial;
    const Thrust& f = outcome.converged->thrust;
    require(t.geometryCase == trial.geometryCase && same(t.THETA, trial.THETA) &&
                same(t.XB, trial.XB) && same(t.YB, trial.YB) && same(t.XD, trial.XD) &&
                same(t.YD, trial.YD) && same(t.LBE, trial.LBE) && same(t.WABD, trial.WABD) &&
                same(t.WACGB, trial.WACGB) && same(t.RATIO, trial.RATIO),
            "the converged trial differs from evaluateTrial at its THETA");
    require(f.angleRule == thrust.angleRule && same(f.PAH, thrust.PAH) &&
                same(f.ANGPA, thrust.ANGPA) && same(f.PAV, thrust.PAV) && same(f.MOT, thrust.MOT),
            "the converged thrust differs from computeThrust of its trial");
  } else {
    // A search with no result must have failed at least one trial, so trials is not empty here.
    require(outcome.failedTrials >= 1, "unconverged without a failed trial");
    // Below the bound the search stops only when a step no longer moves THETA.
    if (outcome.failedTrials < kMaxFailedTrials) {
      // Once STEP is tiny, stepping back and forward by a tenth can round to the same double, so
      // the next THETA equals the last trial's; below the bound, this is the only stop accepted.
      require(THETA == trials.back().THETA,
              "stopped below the bound while the step still moves THETA");
    }
  }
}
