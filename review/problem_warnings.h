// Every warning about one problem of an input file: input that reads as
// something else, a section outside the method, a search that failed, and
// results that fall short of the maximum-thrust wedge. pawedge-check lists
// them and pawedge-draw puts them on the sheet, each in its own words;
// which of them apply is decided here alone, so that both tools say the
// same about the same problem.
#ifndef PAWEDGE_REVIEW_PROBLEM_WARNINGS_H_
#define PAWEDGE_REVIEW_PROBLEM_WARNINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "review/max_thrust_wedge.h"
#include "method/problem.h"
#include "method/search.h"

// In the order a problem's warnings are listed.
enum class WarningKind {
  kImpliedDecimals,  // a field with digits and no decimal point: implied decimals apply
  kCommaShift,       // a comma right after a full field empties the next one
  kPhiRange,         // PHI not strictly between 0 and 90 degrees
  kBetaGePhi,        // BETA not below PHI
  kGOffSlope,        // G off the line from C at BETA by more than kOffSlopeLimit
  kNoConvergence,    // the search stopped at its bound
  kNonFinite,        // an input, a result or a trial's weight that is not finite
  kBelowMaxWedge,    // PAH more than the tolerance below the maximum-thrust wedge's
  kBelowMaxMoment,   // MOT more than the tolerance below the maximum-thrust wedge's
  kAngleBeyondPhi,   // |ANGPA| > PHI: no wall friction gives the thrust that angle
  kUpwardThrust,     // ANGPA < 0 and PAV < 0: PAV acts upward on the wall
  kTitleCut,         // the separator line is longer than the title a tool keeps of it
  kNoEndLine,        // the file ends right after the problem line
  kNoProblems,       // the file holds no problem at all (the row stands for the file)
};

// A result more than this many per cent below the maximum-thrust wedge's
// is flagged unless a tool is told otherwise (exactly this many is not):
// well outside what the search's 0.08 per cent tolerance explains.
inline constexpr double kDefaultTolerancePct = 2.0;

struct Warning {
  WarningKind kind;
  int field = -1;  // index into kProblemFields for the two line hazards, else -1
  bool operator==(const Warning&) const = default;
};

// What the warnings of one problem are judged on.
struct ProblemFigures {
  ProblemInput in{};
  // The problem line as its file holds it; empty for values that come
  // from no line (no line hazards then).
  std::string_view line;
  SearchOutcome outcome;
  // Failed trials whose WABD or WACGB is not finite.
  int nonFiniteTrials = 0;
  // The maximum-thrust wedge with the thrust at the result's ANGPA; all
  // NaN without a result.
  MaxThrust max;
};

// The figures of a problem as pawedge-check takes them: pawedge's own
// search (its failed trials seen only to be counted) and, when it
// converged, the maximum-thrust wedge at its ANGPA.
ProblemFigures figuresOf(const ProblemInput& in, std::string_view line);

// The maximum-thrust wedge at the ANGPA of a converged search; all NaN
// without a result.
MaxThrust maxThrustOf(const ProblemInput& in, const SearchOutcome& outcome);

// 100 (value - max) / max: how far a result lies above (positive) or below
// the maximum-thrust wedge's, in per cent.
inline double deviationPct(double value, double max) { return 100.0 * (value - max) / max; }

// The critical plane of a converged search above the horizontal: PHI + THETA.
inline double planeDegOf(const ProblemInput& in, const WedgeResult& r) { return in.PHI + r.THETA; }

// The warnings of the problem, in WarningKind order, but never kTitleCut,
// kNoEndLine or kNoProblems, which only the reading of the file can tell.
// Precondition: a non-empty f.line converts in the file layout.
std::vector<Warning> problemWarnings(const ProblemFigures& f, double tolerancePct);

// "implied-decimals:XA", "phi-range", ...
std::string warningCode(const Warning& w);
// The code of the kind alone: "implied-decimals".
const char* warningKindCode(WarningKind kind);

#endif  // PAWEDGE_REVIEW_PROBLEM_WARNINGS_H_
