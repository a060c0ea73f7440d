/*
 * Derives a wall's warnings from its input and its solution, and turns each into a code and a
 * one-line explanation. wallWarnings runs its checks in the enum's order, so the list always comes
 * out in the order warnings are listed. warningCode gives the name the output formats write.
 * explainWarning puts that code first and then adds the numbers behind the warning, formatted by
 * withDecimals and shortest.
 */
#include "solve/solve_warnings.h"

#include <cmath>

#include "analysis/wall_solution.h"
#include "tabular/number_text.h"

// The checks are independent, so one wall may carry several: planeDeg 28 with PHI 30 and DELTA -32
// gives plane-below-phi and then delta-beyond-phi.
std::vector<SolveWarning> wallWarnings(const WallInput& in, const WallSolution& w) {
  const GeneralSection& s = in.section;
  std::vector<SolveWarning> k;
  if (w.unbounded) k.push_back(SolveWarning::kUnbounded);
  // A NaN KAE_MO is flagged only when seismic coefficients were given.
  if (in.seismicGiven && std::isnan(w.KAE_MO)) k.push_back(SolveWarning::kMoNoRoot);
  if (w.planeDeg < s.phiDeg) k.push_back(SolveWarning::kPlaneBelowPhi);
  if (w.P < 0.0) k.push_back(SolveWarning::kNegativeThrust);
  // Compared by size, so DELTA -35 against PHI 30 is flagged as well.
  if (std::fabs(s.deltaDeg) > s.phiDeg) k.push_back(SolveWarning::kDeltaBeyondPhi);
  return k;
}

const char* warningCode(SolveWarning k) {
  switch (k) {
    case SolveWarning::kUnbounded:
      return "unbounded";
    case SolveWarning::kMoNoRoot:
      return "mo-no-root";
    case SolveWarning::kPlaneBelowPhi:
      return "plane-below-phi";
    case SolveWarning::kNegativeThrust:
      return "negative-thrust";
    case SolveWarning::kDeltaBeyondPhi:
      return "delta-beyond-phi";
  }
  // Reached only for a value outside the enumerators, which gets an empty code.
  return "";
}

std::string explainWarning(SolveWarning k, const WallInput& in, const WallSolution& w) {
  const GeneralSection& s = in.section;
  std::string text = std::string(warningCode(k)) + ": ";
  switch (k) {
    case SolveWarning::kUnbounded:
      return text + "no finite active thrust: the thrust grows without bound as the plane "
                    "flattens (PSI " + withDecimals(w.psiDeg, 3) + " deg against PHI " +
             shortest(s.phiDeg) + " deg) or as it turns toward the thrust's own direction";
    case SolveWarning::kMoNoRoot:
      return text + "Mononobe-Okabe has no root for this wall (the first ground slope " +
             withDecimals(firstSlopeDeg(s), 3) + " deg is steeper than PHI - PSI = " +
             withDecimals(s.phiDeg - w.psiDeg, 3) + " deg, or the thrust is turned too far); "
             "the trial wedge's P stands alone";
    case SolveWarning::kPlaneBelowPhi:
      return text + "the critical plane at " + withDecimals(w.planeDeg, 3) +
             " deg lies below PHI " + shortest(s.phiDeg) + " deg";
    case SolveWarning::kNegativeThrust:
      return text + "P " + withDecimals(w.P, 4) +
             " is negative: the section needs no support under these assumptions";
    case SolveWarning::kDeltaBeyondPhi:
      return text + "the wall friction DELTA " + shortest(s.deltaDeg) +
             " deg exceeds PHI " + shortest(s.phiDeg) + " deg in size";
  }
  // A value outside the enumerators gets the code and separator alone.
  return text;
}
