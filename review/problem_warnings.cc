#include "review/problem_warnings.h"

#include <cmath>

#include "method/off_slope.h"
#include "input/line_hazards.h"
#include "input/problem_fields.h"

namespace {

// The codes, in WarningKind order.
constexpr const char* kCodes[] = {
    "implied-decimals", "comma-shift",      "phi-range",     "beta-ge-phi",
    "g-off-slope",      "no-convergence",   "non-finite",    "below-max-wedge",
    "below-max-moment", "angle-beyond-phi", "upward-thrust", "title-cut",
    "no-end-line",      "no-problems",
};
static_assert(std::size(kCodes) == static_cast<std::size_t>(WarningKind::kNoProblems) + 1);

bool anyNotFinite(std::initializer_list<double> values) {
  for (const double v : values) {
    if (!std::isfinite(v)) return true;
  }
  return false;
}

bool notFinite(const ProblemFigures& f) {
  const ProblemInput& in = f.in;
  if (anyNotFinite({in.XA, in.YA, in.YC, in.XG, in.YG, in.GAMMA, in.PHI, in.BETA, in.WSC}) ||
      f.nonFiniteTrials > 0) {
    return true;
  }
  if (!f.outcome.result) return false;
  const WedgeResult& r = *f.outcome.result;
  const MaxThrust& m = f.max;
  return anyNotFinite({r.THETA, r.WABD, r.WACGB, r.PAH, r.ANGPA, r.MOT, r.PAV, r.XB, r.RATIO,
                       planeDegOf(in, r), m.PAH, m.planeDeg, m.ybar, m.MOT,
                       deviationPct(r.PAH, m.PAH), deviationPct(r.MOT, m.MOT)});
}

}  // namespace

MaxThrust maxThrustOf(const ProblemInput& in, const SearchOutcome& outcome) {
  return outcome.result ? maxThrustWedge(in, outcome.result->ANGPA) : MaxThrust{};
}

ProblemFigures figuresOf(const ProblemInput& in, std::string_view line) {
  ProblemFigures f;
  f.in = in;
  f.line = line;
  int nonFinite = 0;
  f.outcome = runWedgeSearch(in, [&nonFinite](double, double WABD, double WACGB, double, double) {
    nonFinite += !std::isfinite(WABD) || !std::isfinite(WACGB);
  });
  f.nonFiniteTrials = nonFinite;
  f.max = maxThrustOf(in, f.outcome);
  return f;
}

std::vector<Warning> problemWarnings(const ProblemFigures& f, double tolerancePct) {
  std::vector<Warning> warnings;
  const ProblemInput& in = f.in;
  if (!f.line.empty()) {
    for (const LineHazard& h : problemLineHazards(f.line)) {
      warnings.push_back({h.kind == LineHazardKind::kImpliedDecimals ? WarningKind::kImpliedDecimals
                                                                     : WarningKind::kCommaShift,
                          h.field});
    }
  }
  // Written negated so that a NaN is outside the method too.
  if (!(in.PHI > 0.0 && in.PHI < 90.0)) warnings.push_back({WarningKind::kPhiRange});
  if (!(in.BETA < in.PHI)) warnings.push_back({WarningKind::kBetaGePhi});
  if (isOffSlope(in)) warnings.push_back({WarningKind::kGOffSlope});
  if (!f.outcome.result) warnings.push_back({WarningKind::kNoConvergence});
  if (notFinite(f)) warnings.push_back({WarningKind::kNonFinite});
  if (!f.outcome.result) return warnings;

  const WedgeResult& r = *f.outcome.result;
  if (deviationPct(r.PAH, f.max.PAH) < -tolerancePct) {
    warnings.push_back({WarningKind::kBelowMaxWedge});
  }
  if (deviationPct(r.MOT, f.max.MOT) < -tolerancePct) {
    warnings.push_back({WarningKind::kBelowMaxMoment});
  }
  // A NaN angle is not finite, which says more than this would.
  if (std::fabs(r.ANGPA) > in.PHI) warnings.push_back({WarningKind::kAngleBeyondPhi});
  // Wall friction that holds the wedge up reads as a slip in the section.
  // Strictly below 0: an ANGPA of 0 (or -0) is a smooth wall. PAV must
  // point up as well, since the warning says so; a NaN in either is left
  // to the non-finite warning.
  if (r.ANGPA < 0.0 && r.PAV < 0.0) warnings.push_back({WarningKind::kUpwardThrust});
  return warnings;
}

const char* warningKindCode(WarningKind kind) { return kCodes[static_cast<int>(kind)]; }

std::string warningCode(const Warning& w) {
  std::string code = warningKindCode(w.kind);
  if (w.field >= 0) code += std::string(":") + kProblemFields[w.field].name;
  return code;
}
