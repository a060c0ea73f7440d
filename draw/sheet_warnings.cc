#include "draw/sheet_warnings.h"

#include <cmath>
#include <cstdio>

#include "analysis/off_slope.h"
#include "draw/title_block.h"
#include "input/problem_fields.h"

namespace {

struct NamedValue {
  const char* name;
  double value;
};

}  // namespace

std::vector<std::string> sheetWarnings(const ProblemAnalysis& a) {
  std::vector<std::string> warnings;
  char line[160];

  const double off = offSlopeDistance(a.input);
  if (off > kOffSlopeLimit) {
    warnings.push_back("G lies " + formatValue(off, 3) +
                       " ft off the slope line through C at BETA");
  }

  if (!a.outcome.result) {
    // Say why the search stopped: the two causes point at different faults.
    const bool gaveUp = a.outcome.stop == SearchStop::kTrialLimit;
    std::snprintf(line, sizeof line,
                  "The search did not converge: %s after %d trials. No wedge is drawn.",
                  gaveUp ? "it gave up" : "THETA stopped moving", a.outcome.failedTrials);
    warnings.push_back(line);
  }

  const ProblemInput& in = a.input;
  std::vector<NamedValue> values;
  for (const ProblemField& f : kProblemFields) values.push_back({f.name, in.*f.member});
  if (a.outcome.result) {
    const WedgeResult& r = *a.outcome.result;
    const TrialWedge& t = a.outcome.converged->trial;
    values.insert(values.end(), {{"THETA", r.THETA}, {"WABD", r.WABD}, {"WACGB", r.WACGB},
                                 {"PAH", r.PAH},     {"ANGPA", r.ANGPA}, {"MOT", r.MOT},
                                 {"PAV", r.PAV},     {"XB", r.XB},       {"YB", t.YB},
                                 {"XD", t.XD},       {"YD", t.YD},       {"RATIO", r.RATIO}});
  }
  std::string names;
  for (const NamedValue& v : values) {
    if (!std::isfinite(v.value)) names += (names.empty() ? "" : ", ") + std::string(v.name);
  }
  int nonFiniteTrials = 0;
  for (const TrialPoint& t : a.trials) {
    if (!std::isfinite(t.WABD) || !std::isfinite(t.WACGB)) ++nonFiniteTrials;
  }
  if (nonFiniteTrials > 0) {
    std::snprintf(line, sizeof line, "WABD or WACGB in %d of %zu trials", nonFiniteTrials,
                  a.trials.size());
    names += (names.empty() ? "" : ", ") + std::string(line);
  }
  if (!names.empty()) warnings.push_back("Not finite: " + names);
  return warnings;
}
