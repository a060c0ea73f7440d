#include "draw/title_block.h"

#include <cmath>
#include <cstdio>

namespace {

struct RowSpec {
  const char* label;
  double ProblemInput::*member;
  int decimals;
  const char* unit;
};

// The input echo's decimals: coordinates and GAMMA to 3, the angles to 4.
const RowSpec kInputRows[] = {
    {"XA", &ProblemInput::XA, 3, "ft"},        {"YA", &ProblemInput::YA, 3, "ft"},
    {"YC", &ProblemInput::YC, 3, "ft"},        {"XG", &ProblemInput::XG, 3, "ft"},
    {"YG", &ProblemInput::YG, 3, "ft"},        {"GAMMA", &ProblemInput::GAMMA, 3, "kcf"},
    {"PHI", &ProblemInput::PHI, 4, "deg"},     {"BETA", &ProblemInput::BETA, 4, "deg"},
    {"WSC", &ProblemInput::WSC, 3, "ksf"},
};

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
  for (const RowSpec& r : kInputRows) {
    rows.push_back({r.label, formatValue(in.*r.member, r.decimals), r.unit});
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
      {"case", a.converged->geometryCase == 1 ? "1: B on the level" : "2: B on the slope", ""},
  };
}
