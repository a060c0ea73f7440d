#include "draw/title_block.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "input/problem_fields.h"

namespace {

// The decimals of each input, in kProblemFields order: coordinates, GAMMA
// and WSC to 3, the angles to 4, as many as an input file's fields imply.
constexpr int kInputDecimals[] = {3, 3, 3, 3, 3, 3, 4, 4, 3};
static_assert(std::size(kInputDecimals) == kProblemFieldCount);

}  // namespace

std::string formatValue(double v, int decimals) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // Past a billion the fixed form no longer fits its column.
  if (std::fabs(v) >= 1e9) {
    std::snprintf(buf, sizeof buf, "%.6g", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  }
  return buf;
}

std::vector<TitleRow> inputRows(const ProblemInput& in) {
  std::vector<TitleRow> rows;
  for (int i = 0; i < kProblemFieldCount; ++i) {
    const ProblemField& f = kProblemFields[i];
    rows.push_back({f.name, formatValue(in.*f.member, kInputDecimals[i]), f.unit});
  }
  return rows;
}

std::vector<TitleRow> resultRows(const ProblemAnalysis& a) {
  if (!a.outcome.result) return {};
  const WedgeResult& r = *a.outcome.result;
  return {
      {"THETA", formatValue(r.THETA, 4), "deg"},
      {"WABD", formatValue(r.WABD, 4), "k/ft"},
      {"WACGB", formatValue(r.WACGB, 4), "k/ft"},
      {"PAH", formatValue(r.PAH, 4), "k/ft"},
      {"ANGPA", formatValue(r.ANGPA, 4), "deg"},
      {"MOT", formatValue(r.MOT, 4), "k-ft/ft"},
      {"PAV", formatValue(r.PAV, 4), "k/ft"},
      {"XB", formatValue(r.XB, 4), "ft"},
      {"RATIO", formatValue(r.RATIO, 4), ""},
      {"case",
       a.outcome.converged->trial.geometryCase == 1 ? "1: B on the level" : "2: B on the slope",
       ""},
  };
}
