#include "check/columns.h"

#include "input/problem_fields.h"

namespace {

Cell bytes(std::string_view s) { return {Cell::Kind::kBytes, s}; }
Cell integer(long long v) { return {.kind = Cell::Kind::kInteger, .integer = v}; }
Cell number(double v) { return {.kind = Cell::Kind::kNumber, .number = v}; }
// A result: absent when the search did not converge.
Cell result(const CheckedProblem& p, double v) {
  return p.result ? number(v) : Cell{Cell::Kind::kAbsent};
}

std::vector<Column> buildColumns() {
  std::vector<Column> columns = {
      {"file", [](const CheckedProblem& p) { return bytes(p.file); }, nullptr, true},
      {"problem", [](const CheckedProblem& p) { return integer(p.problem); }},
      {"title", [](const CheckedProblem& p) { return bytes(p.title); }, nullptr, false,
       kTitleTextWidth},
  };
  for (const ProblemField& f : kProblemFields) columns.push_back({f.name, nullptr, f.member});
  const Column rest[] = {
      {"converged",
       [](const CheckedProblem& p) {
         return Cell{.kind = Cell::Kind::kBoolean, .boolean = p.result.has_value()};
       }},
      {"trials", [](const CheckedProblem& p) { return integer(p.trials); }},
      {"THETA", [](const CheckedProblem& p) { return result(p, p.result ? p.result->THETA : 0); }},
      {"PAH", [](const CheckedProblem& p) { return result(p, p.result ? p.result->PAH : 0); }},
      {"PAV", [](const CheckedProblem& p) { return result(p, p.result ? p.result->PAV : 0); }},
      {"ANGPA", [](const CheckedProblem& p) { return result(p, p.result ? p.result->ANGPA : 0); }},
      {"MOT", [](const CheckedProblem& p) { return result(p, p.result ? p.result->MOT : 0); }},
      {"XB", [](const CheckedProblem& p) { return result(p, p.result ? p.result->XB : 0); }},
      {"plane_deg", [](const CheckedProblem& p) { return result(p, p.planeDeg); }},
      {"max_PAH", [](const CheckedProblem& p) { return result(p, p.maxPAH); }},
      {"max_plane_deg", [](const CheckedProblem& p) { return result(p, p.maxPlaneDeg); }},
      {"deviation_pct", [](const CheckedProblem& p) { return result(p, p.deviationPct); }},
      {"warnings", [](const CheckedProblem&) { return Cell{Cell::Kind::kWarnings}; }, nullptr,
       true},
  };
  columns.insert(columns.end(), std::begin(rest), std::end(rest));
  return columns;
}

}  // namespace

const std::vector<Column>& outputColumns() {
  static const std::vector<Column> columns = buildColumns();
  return columns;
}

Cell cellOf(const Column& c, const CheckedProblem& p) {
  if (p.noProblem && !c.fileLevel) return Cell{Cell::Kind::kAbsent};
  return c.input != nullptr ? number(p.in.*c.input) : c.cell(p);
}
