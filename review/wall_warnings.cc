/*
 * Decides which warnings a solved wall carries and turns each one into a code and a one-line
 * explanation. wallWarnings runs a fixed series of checks on the input section and the solution,
 * appending SolveWarning values in the enum's order. explainWarning calls the same helpers again
 * (nonFiniteResults, soilsOf, deltaBeyondPhi, planarPassiveOverstates, negativeLayers,
 * unitFindings), so its text names the soil, layer or result that raised the flag. warningCode
 * gives each kind its code, and every explanation starts with that code. Nothing is kept between
 * calls; each result comes from the input and solution alone.
 */
#include "review/wall_warnings.h"

#include <cmath>
#include <optional>

#include "engine/layered_thrust.h"
#include "engine/wall_solution.h"
#include "review/unit_checks.h"
#include "tabular/number_text.h"

// Each result is paired with whether it means anything for this wall. A result that does not apply
// is skipped even when it is NaN, so a placeholder never raises non-finite: the plane when there
// is no wedge, at rest or under the log spiral; W, Q and U at rest or under the spiral; ybar and
// MOT without a line of action.
std::string nonFiniteResults(const WallSolution& w) {
  const struct {
    const char* name;
    double value;
    bool applies;
  } results[] = {
      {"P", w.P, true},
      {"PAH", w.PAH, true},
      {"PAV", w.PAV, true},
      {"plane_deg", w.planeDeg, !w.noWedge && !w.atRest && !w.logSpiralGoverns},
      {"W", w.W, !w.atRest && !w.logSpiralGoverns},
      {"Q", w.Q, !w.atRest && !w.logSpiralGoverns},
      {"U", w.U, !w.atRest && !w.logSpiralGoverns},
      {"U_wall", w.Uwall, true},
      {"crack_depth", w.crackDepth, true},
      {"ybar", w.ybar, !w.noLineOfAction},
      {"MOT", w.MOT, !w.noLineOfAction},
      {"K", w.K, true},
  };
  std::string names;
  for (const auto& r : results) {
    // Applicability is tested first; an infinite P comes out as "P " followed by shortest's text
    // for it, and entries are joined with ", ".
    if (!r.applies || std::isfinite(r.value)) continue;
    if (!names.empty()) names += ", ";
    names += std::string(r.name) + " " + shortest(r.value);
  }
  return names;
}

namespace {

// kv's sign is the designer's to choose: the other one matters where it
// needs more than this fraction more active thrust, or gives as much less
// passive resistance.
constexpr double kKvOtherSignMargin = 0.001;

// Compares the P for kv as written with PotherKv, the P for the other sign. The margin is 0.1 % of
// |P|. Example, active P 10: the margin is 0.01, so only a PotherKv above 10.01 flags. Passive P
// 10: only a PotherKv below 9.99 flags.
bool kvOtherSignGoverns(const GeneralSection& s, const WallSolution& w) {
  // Written as a negated conjunction so that NaN or infinity in either value returns false rather
  // than a comparison result.
  if (!(std::isfinite(w.PotherKv) && std::isfinite(w.P))) return false;
  const double margin = kKvOtherSignMargin * std::fabs(w.P);
  return s.pressure == EarthPressure::kPassive ? w.PotherKv < w.P - margin
                                               : w.PotherKv > w.P + margin;
}

// With wall friction beyond PHI / 3 the passive surface curves below the
// heel and a plane overstates the resistance; say so where the log spiral
// could not be computed to check it (and the plane is not the limit the
// spiral runs to).
// The soils whose strength and wall friction the thrust takes: the wall's
// own, or each layer's from the top down (each as the section's own keys);
// the last is the one whose plane the row reports.
std::vector<GeneralSection> soilsOf(const GeneralSection& s) {
  // A section without layers is its single soil, so the list is never empty and back() in
  // wallWarnings and explainWarning always has an element.
  if (s.layers.empty()) return {s};
  std::vector<GeneralSection> soils;
  // Built top down, so back() is the bottom layer.
  for (std::size_t i = 0; i < s.layers.size(); ++i) soils.push_back(layerSection(s, i));
  return soils;
}

// The first soil with wall friction beyond its PHI in size, or none.
std::optional<GeneralSection> deltaBeyondPhi(const GeneralSection& s) {
  for (const GeneralSection& soil : soilsOf(s)) {
    // Only DELTA's size counts, so a negative DELTA beyond PHI flags too. The first soil from the
    // top is returned, and that is the one explainWarning quotes.
    if (std::fabs(soil.deltaDeg) > soil.phiDeg) return soil;
  }
  return std::nullopt;
}

// The first soil whose DELTA exceeds PHI / 3 on a passive wall whose plane
// no log spiral checks, or none.
std::optional<GeneralSection> planarPassiveOverstates(const GeneralSection& s,
                                                      const WallSolution& w) {
  // Four conditions must all hold: the wall is passive, the thrust is bounded, no log spiral value
  // exists (PlogSpiral NaN), and the spiral's verdict is not that the plane governs.
  if (!(s.pressure == EarthPressure::kPassive && !w.unbounded && std::isnan(w.PlogSpiral) &&
        w.spiral != SpiralVerdict::kPlanarGoverns)) {
    return std::nullopt;
  }
  for (const GeneralSection& soil : soilsOf(s)) {
    // Signed here, unlike deltaBeyondPhi, so a negative DELTA never flags. With PHI 30 the limit
    // is 10: DELTA 10 passes and 10.5 flags.
    if (soil.deltaDeg > soil.phiDeg / 3.0) return soil;
  }
  return std::nullopt;
}

// The layers (1-based) whose own part of PAH is negative.
std::vector<std::size_t> negativeLayers(const WallSolution& w) {
  std::vector<std::size_t> layers;
  for (std::size_t i = 0; i < w.layers.size(); ++i) {
    // Strictly below zero, so a -0.0 part does not count. The index is stored 1-based, and
    // explainWarning subtracts 1 to read the part.
    if (w.layers[i].PAH < 0.0) layers.push_back(i + 1);
  }
  return layers;
}

}  // namespace

std::vector<SolveWarning> wallWarnings(const WallInput& in, const WallSolution& w) {
  const GeneralSection& s = in.section;
  std::vector<SolveWarning> k;
  if (w.unbounded) k.push_back(SolveWarning::kUnbounded);
  // An unbounded wall gets only the unbounded warning for its infinite results, not non-finite as
  // well.
  if (!w.unbounded && !nonFiniteResults(w).empty()) k.push_back(SolveWarning::kNonFinite);
  if (w.noWedge) k.push_back(SolveWarning::kCrackBelowHeel);
  // All three conditions are needed: seismic coefficients were given, Mononobe-Okabe applies to
  // this wall, and KAE_MO came out NaN.
  if (in.seismicGiven && w.moApplies && std::isnan(w.KAE_MO)) {
    k.push_back(SolveWarning::kMoNoRoot);
  }
  if (kvOtherSignGoverns(s, w)) k.push_back(SolveWarning::kKvOtherSign);
  // A passive plane lies below PHI as a rule (45 - PHI/2 on level ground).
  if (s.pressure == EarthPressure::kActive && w.planeDeg < soilsOf(s).back().phiDeg) {
    // Only active walls are checked, and only against the PHI of the last soil, which is the
    // bottom layer where there are layers.
    k.push_back(SolveWarning::kPlaneBelowPhi);
  }
  // Strictly negative; P 0, as under a crack below the heel, does not flag.
  if (w.P < 0.0) k.push_back(SolveWarning::kNegativeThrust);
  // A non-finite PAH is left to the non-finite warning, and an unbounded wall to the unbounded
  // one.
  if (!w.unbounded && w.noLineOfAction && std::isfinite(w.PAH)) {
    k.push_back(SolveWarning::kYbarUndefined);
  }
  if (!negativeLayers(w).empty()) k.push_back(SolveWarning::kLayerNegativeIncrement);
  if (deltaBeyondPhi(s)) k.push_back(SolveWarning::kDeltaBeyondPhi);
  if (planarPassiveOverstates(s, w)) k.push_back(SolveWarning::kPlanarPassive);
  // The error is held against a fraction of the height, so with height 20 it must exceed 20 times
  // kYbarTolerance to flag.
  if (w.ybarError > kYbarTolerance * s.height) k.push_back(SolveWarning::kYbarAccuracy);
  // Any number of findings raises one warning; the explanation lists them all.
  if (!unitFindings(in.units, s).empty()) k.push_back(SolveWarning::kImplausibleUnits);
  return k;
}

// Each enumerator returns from the switch; the trailing "" is reached only by a value outside the
// enumerators. The units code comes from unit_checks.h, so both places write the same string.
const char* warningCode(SolveWarning k) {
  switch (k) {
    case SolveWarning::kUnbounded:
      return "unbounded";
    case SolveWarning::kMoNoRoot:
      return "mo-no-root";
    case SolveWarning::kKvOtherSign:
      return "kv-other-sign";
    case SolveWarning::kPlaneBelowPhi:
      return "plane-below-phi";
    case SolveWarning::kNegativeThrust:
      return "negative-thrust";
    case SolveWarning::kDeltaBeyondPhi:
      return "delta-beyond-phi";
    case SolveWarning::kPlanarPassive:
      return "planar-passive";
    case SolveWarning::kNonFinite:
      return "non-finite";
    case SolveWarning::kCrackBelowHeel:
      return "crack-below-heel";
    case SolveWarning::kYbarUndefined:
      return "ybar-undefined";
    case SolveWarning::kYbarAccuracy:
      return "ybar-accuracy";
    case SolveWarning::kImplausibleUnits:
      return kImplausibleUnitsCode;
    case SolveWarning::kLayerNegativeIncrement:
      return "layer-negative-increment";
    case SolveWarning::kNoWalls:
      return "no-walls";
  }
  return "";
}

// Every explanation is "code: " followed by text built from the same figures the check used.
std::string explainWarning(SolveWarning k, const WallInput& in, const WallSolution& w) {
  const GeneralSection& s = in.section;
  std::string text = std::string(warningCode(k)) + ": ";
  switch (k) {
    case SolveWarning::kUnbounded:
      if (s.pressure == EarthPressure::kPassive) {
        return text + "no finite passive resistance: no plane bounds it (PHI " +
               shortest(s.phiDeg) + " + DELTA " + shortest(s.deltaDeg) +
               " deg turns every plane's reaction against the push), or under kh the ever "
               "longer flat wedges resist less and less (PSI " + withDecimals(w.psiDeg, 3) +
               " deg against PHI " + shortest(s.phiDeg) + " deg)";
      }
      return text + "no finite active thrust: the thrust grows without bound as the plane "
                    "flattens (PSI " + withDecimals(w.psiDeg, 3) + " deg against PHI " +
             shortest(s.phiDeg) + " deg) or as it turns toward the thrust's own direction";
    case SolveWarning::kMoNoRoot:
      return text + "Mononobe-Okabe has no root for this wall (the first ground slope " +
             withDecimals(firstSlopeDeg(s), 3) + " deg is steeper than PHI - PSI = " +
             withDecimals(s.phiDeg - w.psiDeg, 3) + " deg, or the thrust is turned too far); "
             "the trial wedge's P stands alone";
    case SolveWarning::kKvOtherSign: {
      const bool passive = s.pressure == EarthPressure::kPassive;
      // The percentage is |PotherKv - P| / |P| * 100. Example, active with P 10 and PotherKv 10.5:
      // "0.50 % more". The other sign is shown as -kv.
      return text + "with kv " + shortest(-s.kv) + " (the other sign) P would be " +
             withDecimals(w.PotherKv, 4) + ", " +
             withDecimals(100.0 * std::fabs(w.PotherKv - w.P) / std::fabs(w.P), 2) + " % " +
             (passive ? "less" : "more") + " than the " + withDecimals(w.P, 4) +
             " of kv " + shortest(s.kv) + " as written";
    }
    case SolveWarning::kPlaneBelowPhi:
      // The same soil that wallWarnings compared against, so the PHI shown is the one the check
      // used.
      return text + "the critical plane at " + withDecimals(w.planeDeg, 3) +
             " deg lies below PHI " + shortest(soilsOf(s).back().phiDeg) + " deg";
    case SolveWarning::kNegativeThrust:
      return text + "P " + withDecimals(w.P, 4) +
             " is negative: the section needs no support under these assumptions";
    case SolveWarning::kLayerNegativeIncrement: {
      std::string parts;
      // The layers are found again here. Example text: "layer 2 -0.1234, layer 3 -0.0500", read
      // through i - 1 because the stored indices are 1-based.
      for (const std::size_t i : negativeLayers(w)) {
        parts += (parts.empty() ? "layer " : ", layer ") + std::to_string(i) + " " +
                 withDecimals(w.layers[i - 1].PAH, 4);
      }
      return text + "with its own strength a layer's top carries more thrust than reaches its "
                    "bottom, and the sum takes its part as negative (" + parts +
             "): a strong layer under a weak one, whose pressure the method ends at the boundary";
    }
    case SolveWarning::kDeltaBeyondPhi: {
      // value_or falls back to the section's own keys where no soil qualifies, so the explanation
      // is still built when the check would not have flagged.
      const GeneralSection soil = deltaBeyondPhi(s).value_or(s);
      return text + "the wall friction DELTA " + shortest(soil.deltaDeg) +
             " deg exceeds PHI " + shortest(soil.phiDeg) + " deg in size";
    }
    case SolveWarning::kPlanarPassive: {
      const GeneralSection soil = planarPassiveOverstates(s, w).value_or(s);
      return text + "with wall friction DELTA " + shortest(soil.deltaDeg) + " deg above PHI/3 (" +
             withDecimals(soil.phiDeg / 3.0, 3) +
             " deg) the true passive surface curves below the heel and a plane overstates the "
             "resistance; the log spiral is computed only for dry cohesionless soil without "
             "loads or kh, under level ground or one slope from the top, so the planar P stands "
             "unchecked";
    }
    case SolveWarning::kNonFinite:
      return text + "not finite: " + nonFiniteResults(w) +
             " (the wall's numbers are beyond what the computation carries)";
    case SolveWarning::kCrackBelowHeel:
      return text + "the tension crack (depth " + withDecimals(w.crackDepth, 4) +
             ") reaches below the heel under every plane: no soil wedge pushes on the back, "
             "P is 0 and only the water on the back (U_wall " + withDecimals(w.Uwall, 4) +
             "; a crack full of water runs down the back) is counted";
    case SolveWarning::kYbarUndefined:
      // The reason chosen matches the two ways wallWarnings raises this flag: P below zero, or PAH
      // zero.
      return text +
             (w.P < 0.0 ? "the soil's thrust is negative (the soil does not pull on the back)"
                        : "PAH is zero (to rounding)") +
             ": the thrust has no line of action, so ybar and MOT are left empty";
    case SolveWarning::kYbarAccuracy:
      // The second figure is the error as a fraction of the height, the same form in which the
      // tolerance is stated.
      return text + "ybar is integrated to about " + shortest(w.ybarError) + " (" +
             shortest(w.ybarError / s.height) + " of the height), short of " +
             shortest(kYbarTolerance) + " of the height";
    case SolveWarning::kImplausibleUnits: {
      std::string findings;
      for (const UnitFinding& f : unitFindings(in.units, s)) {
        findings += (findings.empty() ? "" : "; ") + f.text;
      }
      // Only the texts are joined, without their keys, separated by "; "; the file's units follow
      // in quotes.
      return text + findings + " (the file says units = \"" + in.units + "\")";
    }
    case SolveWarning::kNoWalls:
      // kNoWalls has no wall to describe, so it leaves the switch and only the "code: " prefix is
      // returned.
      break;
  }
  return text;
}
