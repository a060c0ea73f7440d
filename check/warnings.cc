/*
 * Turns one Warning of a checked problem into one line of text. A switch on the warning's kind
 * builds the explanation from the problem's input values, its search result and the maximum-thrust
 * wedge figures. The kind's code is then put in front, and for a warning tied to a field the
 * field's name goes before that. Field values are read through kProblemFields, whose entries pair
 * a name and unit with a pointer to a ProblemInput member.
 */
#include "check/warnings.h"

#include <cmath>
#include <vector>

#include "method/off_slope.h"
#include "check/problem_check.h"
#include "tabular/number_text.h"
#include "input/problem_fields.h"
#include "input/problem_file_reader.h"

namespace {

// Reads the field through its member pointer and adds a space and its unit, so the text shows the
// value as the program holds it after reading.
std::string valueOf(const ProblemField& f, const ProblemInput& in) {
  return shortest(in.*f.member) + " " + f.unit;
}

// A label paired with its value, so inputs and results can be scanned in one loop.
struct NamedValue {
  const char* name;
  double value;
};

// Gathers every input field and, when there is a result, the result and maximum-wedge values, then
// keeps only the NaN or infinite ones as "NAME value", joined by commas. The count of bad trials
// and the unbounded note follow, so the text can be empty when nothing qualifies.
std::string nonFiniteNames(const CheckedProblem& p) {
  std::vector<NamedValue> values;
  for (const ProblemField& f : kProblemFields) values.push_back({f.name, p.in.*f.member});
  // Result and maximum-wedge values are checked only when the search produced a result; without
  // one only the inputs are scanned.
  if (p.result) {
    const WedgeResult& r = *p.result;
    values.insert(values.end(),
                  {{"THETA", r.THETA},
                   {"WABD", r.WABD},
                   {"WACGB", r.WACGB},
                   {"PAH", r.PAH},
                   {"PAV", r.PAV},
                   {"ANGPA", r.ANGPA},
                   {"MOT", r.MOT},
                   {"XB", r.XB},
                   {"RATIO", r.RATIO},
                   {"plane_deg", p.planeDeg},
                   {"max_PAH", p.maxPAH},
                   {"max_plane_deg", p.maxPlaneDeg},
                   {"deviation_pct", p.deviationPct},
                   {"max_ybar", p.maxYbar},
                   {"max_MOT", p.maxMOT},
                   {"mot_deviation_pct", p.motDeviationPct}});
  }
  std::string names;
  for (const NamedValue& v : values) {
    if (std::isfinite(v.value)) continue;
    if (!names.empty()) names += ", ";
    names += std::string(v.name) + " " + shortest(v.value);
  }
  // The trial count comes after any value names, with a comma only when something precedes it,
  // e.g. "WABD or WACGB in 3 of 40 trials".
  if (p.nonFiniteTrials > 0) {
    if (!names.empty()) names += ", ";
    names += "WABD or WACGB in " + std::to_string(p.nonFiniteTrials) + " of " +
             std::to_string(p.trials) + " trials";
  }
  // Added with no separator, as a parenthesis on whatever text came before.
  if (p.maxUnbounded) names += " (no plane bounds the maximum-thrust wedge's thrust)";
  return names;
}

}  // namespace

// Builds the kind's text, then puts the kind's code in front, and the field name before that only
// when w.field is not negative. The kinds that read p.result (below the maximum wedge, below the
// maximum moment, angle beyond PHI, upward thrust) use the problem's result directly.
std::string explainWarning(const Warning& w, const CheckedProblem& p, double tolerancePct) {
  const ProblemInput& in = p.in;
  std::string text;
  switch (w.kind) {
    case WarningKind::kImpliedDecimals: {
      const ProblemField& f = kProblemFields[w.field];
      text = "digits without a decimal point take " + std::to_string(f.file.impliedDecimals) +
             " implied decimals in a file, so it reads " + valueOf(f, in);
      break;
    }
    // The comma shift is reported on the field after the one that filled its columns, so the text
    // names the field at w.field - 1; w.field must be at least 1 for this kind.
    case WarningKind::kCommaShift: {
      const ProblemField& before = kProblemFields[w.field - 1];
      text = "a comma right after " + std::string(before.name) + ", which fills all its " +
             std::to_string(before.file.width) + " columns, leaves this field empty (0); " +
             "every later value is read one field late";
      break;
    }
    case WarningKind::kPhiRange:
      text = "PHI " + shortest(in.PHI) + " deg is outside the method (0 < PHI < 90)";
      break;
    case WarningKind::kBetaGePhi:
      text = "BETA " + shortest(in.BETA) + " deg is not below PHI " + shortest(in.PHI) +
             " deg: the slope stands at or above the friction angle";
      break;
    case WarningKind::kGOffSlope:
      text = "G (XG " + shortest(in.XG) + ", YG " + shortest(in.YG) + ") lies " +
             withDecimals(offSlopeDistance(in), 3) + " ft off the line from C at BETA " +
             shortest(in.BETA) + " deg (more than " + shortest(kOffSlopeLimit) + " ft)";
      break;
    case WarningKind::kNoConvergence:
      text = std::string("the search did not converge: ") +
             (p.stop == SearchStop::kTrialLimit ? "it gave up" : "THETA stopped moving") +
             " after " + std::to_string(p.trials) + " trials";
      break;
    case WarningKind::kNonFinite:
      text = "not finite: " + nonFiniteNames(p);
      break;
    // deviationPct is negative when PAH lies below the maximum, so its negation prints as a
    // positive percentage, e.g. -2.5 shows as 2.5 %.
    case WarningKind::kBelowMaxWedge:
      text = "PAH " + withDecimals(p.result->PAH, 4) + " (plane at " + withDecimals(p.planeDeg, 3) +
             " deg) is " + withDecimals(-p.deviationPct, 1) +
             " % below the maximum-thrust wedge's " + withDecimals(p.maxPAH, 4) + " (plane at " +
             withDecimals(p.maxPlaneDeg, 3) + " deg; tolerance " + shortest(tolerancePct) + " %)";
      break;
    case WarningKind::kBelowMaxMoment:
      // The moment text shows PAH acting at a third of YC; e.g. YC 12 prints as 4.000 ft.
      text = "MOT " + withDecimals(p.result->MOT, 4) + " (PAH at YC/3 = " +
             withDecimals(p.in.YC / 3.0, 3) + " ft) is " + withDecimals(-p.motDeviationPct, 1) +
             " % below the maximum-thrust wedge's " + withDecimals(p.maxMOT, 4) + " (" +
             withDecimals(p.maxPAH, 4) + " at " + withDecimals(p.maxYbar, 3) +
             " ft above the heel; tolerance " + shortest(tolerancePct) + " %)";
      break;
    case WarningKind::kAngleBeyondPhi:
      text = "the angle of PA, " + withDecimals(p.result->ANGPA, 4) + " deg, lies beyond PHI " +
             shortest(p.in.PHI) +
             " deg: no wall friction gives the thrust that angle, yet PAH, PAV and MOT are "
             "split at it";
      break;
    case WarningKind::kUpwardThrust:
      text = "the angle of PA, ANGPA " + withDecimals(p.result->ANGPA, 4) +
             " deg, is below 0: PAV " + withDecimals(p.result->PAV, 4) +
             " acts upward on the wall (ANGPA is BETA, or atan((YG - YA) / (2 YA)) when B "
             "lies on the level ground beyond G)";
      break;
    case WarningKind::kTitleCut:
      text = "the separator line is longer than " + std::to_string(kKeptSeparatorBytes) +
             " bytes; the title holds the whole characters of its first " +
             std::to_string(kKeptSeparatorBytes) + " bytes";
      break;
    case WarningKind::kNoEndLine:
      text = "the file ends right after this problem line; pawedge analyses the problem, "
             "then stops with an end-of-file error for the missing separator line";
      break;
    case WarningKind::kNoProblems:
      // An empty file and a file with no problem lines get different texts.
      text = p.emptyFile ? kEmptyFileText : kNoProblemText;
      break;
  }
  const std::string kind = warningKindCode(w.kind);
  // A warning not tied to a field carries a negative field index and gets no "field NAME:" prefix.
  if (w.field < 0) return kind + ": " + text;
  return std::string("field ") + kProblemFields[w.field].name + ": " + kind + ": " + text;
}
