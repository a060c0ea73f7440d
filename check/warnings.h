// What pawedge-check flags in a problem: a code for each kind, as the
// output formats write it, and a one-line explanation for the text report.
#ifndef PAWEDGE_CHECK_WARNINGS_H_
#define PAWEDGE_CHECK_WARNINGS_H_

#include <string>

// In the order a problem's warnings are listed.
enum class WarningKind {
  kImpliedDecimals,  // a field with digits and no decimal point: implied decimals apply
  kCommaShift,       // a comma right after a full field empties the next one
  kPhiRange,         // PHI not strictly between 0 and 90 degrees
  kBetaGePhi,        // BETA not below PHI
  kGOffSlope,        // G off the line from C at BETA by more than kOffSlopeLimit
  kNoConvergence,    // the search stopped at its bound
  kNonFinite,        // a result that is not finite
  kBelowMaxWedge,    // PAH more than kBelowMaxWedgePercent below the maximum-thrust wedge
  kNoEndLine,        // the file ends right after the problem line
  kNoProblems,       // the file holds no problem at all (the row stands for the file)
};

// PAH more than this many per cent below the maximum-thrust wedge's is
// flagged (exactly this many is not): well outside what the search's 0.08
// per cent tolerance explains.
inline constexpr double kBelowMaxWedgePercent = 2.0;

struct Warning {
  WarningKind kind;
  int field = -1;  // index into kProblemFields for the two line hazards, else -1
};

struct CheckedProblem;

// "implied-decimals:XA", "phi-range", ...
std::string warningCode(const Warning& w);

// One line, without the file and line number: the field of a line hazard,
// the kind, and what it means for this problem, e.g.
//   field YA: implied-decimals: digits without a decimal point take 3 ...
// The other kinds name the values concerned in their text.
std::string explainWarning(const Warning& w, const CheckedProblem& p);

#endif  // PAWEDGE_CHECK_WARNINGS_H_
