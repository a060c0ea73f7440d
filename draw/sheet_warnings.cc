/*
 * Puts the warnings of the shared rule into the drawing's words. sheetWarnings first fills a
 * ProblemFigures from the analysis: the input, the problem line, the outcome, how many failed
 * trials have a non-finite weight and the maximum-thrust wedge. It passes these to problemWarnings
 * and turns each warning kind it returns into one sentence, in the rule's order. nonFiniteNames
 * and percentBelow supply the details that two kinds of sentence need.
 */
#include "draw/sheet_warnings.h"

#include <cmath>
#include <cstdio>

#include "method/off_slope.h"
#include "draw/title_block.h"
#include "input/problem_fields.h"
#include "review/problem_warnings.h"

namespace {

// A label and its value, so that input fields and results are checked for finiteness in one loop.
struct NamedValue {
  const char* name;
  double value;
};

// The values that are not finite, by name, and the trials whose weights
// are not.
std::string nonFiniteNames(const ProblemAnalysis& a, const ProblemFigures& f) {
  const ProblemInput& in = a.input;
  std::vector<NamedValue> values;
  // Each field is read through its member pointer, so every field kProblemFields lists is checked
  // under its own name.
  for (const ProblemField& field : kProblemFields) values.push_back({field.name, in.*field.member});
  if (a.outcome.result) {
    const WedgeResult& r = *a.outcome.result;
    // YB, XD and YD come from the converged trial's wedge, the rest from the result.
    const TrialWedge& t = a.outcome.converged->trial;
    values.insert(values.end(), {{"THETA", r.THETA}, {"WABD", r.WABD}, {"WACGB", r.WACGB},
                                 {"PAH", r.PAH},     {"ANGPA", r.ANGPA}, {"MOT", r.MOT},
                                 {"PAV", r.PAV},     {"XB", r.XB},       {"YB", t.YB},
                                 {"XD", t.XD},       {"YD", t.YD},       {"RATIO", r.RATIO},
                                 {"the maximum-thrust wedge's PAH", f.max.PAH},
                                 {"its plane", f.max.planeDeg},
                                 {"its height", f.max.ybar},
                                 {"its MOT", f.max.MOT}});
  }
  std::string names;
  for (const NamedValue& v : values) {
    // Names join with ", " after the first: XA and YC infinite give "XA, YC".
    if (!std::isfinite(v.value)) names += (names.empty() ? "" : ", ") + std::string(v.name);
  }
  if (f.nonFiniteTrials > 0) {
    char line[96];
    // For example 3 of 12 trials gives "WABD or WACGB in 3 of 12 trials"; snprintf cuts text past
    // the 96-byte buffer.
    std::snprintf(line, sizeof line, "WABD or WACGB in %d of %zu trials", f.nonFiniteTrials,
                  a.trials.size());
    names += (names.empty() ? "" : ", ") + std::string(line);
  }
  // Used when the rule reports a non-finite value that none of these names or trial counts shows.
  return names.empty() ? "a derived value" : names;
}

// Flips the sign of deviationPct's figure and shows it to one decimal with " %", for the sentences
// that say "below".
std::string percentBelow(double value, double max) {
  return formatValue(-deviationPct(value, max), 1) + " %";
}

}  // namespace

std::vector<std::string> sheetWarnings(const ProblemAnalysis& a, std::string_view line) {
  ProblemFigures f;
  f.in = a.input;
  f.line = line;
  f.outcome = a.outcome;
  // The trials hold the converged one last; the rule counts failed ones.
  const std::size_t failed = a.trials.size() - (a.outcome.result ? 1 : 0);
  for (std::size_t i = 0; i < failed; ++i) {
    const TrialPoint& t = a.trials[i];
    // Each trial adds one, whichever of its two weights is not finite, or both.
    f.nonFiniteTrials += !std::isfinite(t.WABD) || !std::isfinite(t.WACGB);
  }
  // Worked out once: the not-finite names and the two below-maximum sentences all read it.
  f.max = maxThrustOf(a.input, a.outcome);

  const ProblemInput& in = a.input;
  std::vector<std::string> warnings;
  char text[200];
  for (const Warning& w : problemWarnings(f, kDefaultTolerancePct)) {
    switch (w.kind) {
      case WarningKind::kImpliedDecimals: {
        const ProblemField& field = kProblemFields[w.field];
        warnings.push_back(std::string(field.name) +
                           " has digits without a decimal point: in a file it reads " +
                           formatValue(in.*field.member, 4));
        break;
      }
      case WarningKind::kCommaShift:
        // The empty field is w.field, so the full one before it is w.field - 1.
        warnings.push_back(std::string("A comma right after the full ") +
                           kProblemFields[w.field - 1].name + " leaves " +
                           kProblemFields[w.field].name +
                           " empty; every later value moves one field");
        break;
      case WarningKind::kPhiRange:
        warnings.push_back("PHI lies outside the method (0 < PHI < 90)");
        break;
      case WarningKind::kBetaGePhi:
        warnings.push_back("BETA is not below PHI: the slope stands at or above friction");
        break;
      case WarningKind::kGOffSlope:
        warnings.push_back("G lies " + formatValue(offSlopeDistance(in), 3) +
                           " ft off the slope line through C at BETA");
        break;
      case WarningKind::kNoConvergence: {
        // Say why the search stopped: the two causes point at different faults.
        const bool gaveUp = a.outcome.stop == SearchStop::kTrialLimit;
        std::snprintf(text, sizeof text,
                      "The search did not converge: %s after %d trials. No wedge is drawn.",
                      gaveUp ? "it gave up" : "THETA stopped moving", a.outcome.failedTrials);
        warnings.push_back(text);
        break;
      }
      case WarningKind::kNonFinite:
        warnings.push_back("Not finite: " + nonFiniteNames(a, f));
        break;
      case WarningKind::kBelowMaxWedge:
        warnings.push_back("PAH is " + percentBelow(a.outcome.result->PAH, f.max.PAH) +
                           " below the maximum-thrust wedge's " + formatValue(f.max.PAH, 4));
        break;
      case WarningKind::kBelowMaxMoment:
        warnings.push_back("MOT is " + percentBelow(a.outcome.result->MOT, f.max.MOT) +
                           " below the maximum-thrust wedge's " + formatValue(f.max.MOT, 4) +
                           " (thrust at " + formatValue(f.max.ybar, 2) + " ft)");
        break;
      case WarningKind::kAngleBeyondPhi:
        warnings.push_back("The angle of PA, " + formatValue(a.outcome.result->ANGPA, 4) +
                           " deg, lies beyond PHI: no wall friction gives it");
        break;
      case WarningKind::kUpwardThrust:
        warnings.push_back("The angle of PA, " + formatValue(a.outcome.result->ANGPA, 4) +
                           " deg, is below 0: PAV acts upward on the wall");
        break;
      case WarningKind::kTitleCut:
      case WarningKind::kNoEndLine:
      case WarningKind::kNoProblems:
        break;  // about the file, which the drawing does not judge
    }
  }
  return warnings;
}
