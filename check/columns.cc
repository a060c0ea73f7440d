/*
 * Builds the single ordered list of output columns that every writer reads, and turns a checked
 * problem into one row of values. A column reads its value in one of two ways: an input column
 * reaches into ProblemInput through a pointer to member, and every other column calls a function
 * that returns a Cell. cellOf blanks every column except file and warnings for a row that stands
 * for a file without problems. rowFields maps cells to the Field kinds the shared writers take.
 * Its warnings field refers into the caller's codes vector, so each row's fields must be consumed
 * before the next call refills it.
 */
#include "check/columns.h"

#include "input/problem_fields.h"

namespace {

Cell bytes(std::string_view s) { return {Cell::Kind::kBytes, s}; }
Cell integer(long long v) { return {.kind = Cell::Kind::kInteger, .integer = v}; }
Cell number(double v) { return {.kind = Cell::Kind::kNumber, .number = v}; }
// A result: absent when the search did not converge.
Cell result(const CheckedProblem& p, double v) {
  // Callers pass 0 when the optional is empty only to avoid dereferencing it; that value is
  // discarded, so NaN defaults never print for unconverged rows.
  return p.result ? number(v) : Cell{Cell::Kind::kAbsent};
}

std::vector<Column> buildColumns() {
  std::vector<Column> columns = {
      {"file", [](const CheckedProblem& p) { return bytes(p.file); }, nullptr, true},
      {"problem", [](const CheckedProblem& p) { return integer(p.problem); }},
      {"title", [](const CheckedProblem& p) { return bytes(p.title); }, nullptr, false,
       kTitleTextWidth},
  };
  // The nine input columns carry no cell function and are not file-level, so a row without a
  // problem leaves them absent.
  for (const ProblemField& f : kProblemFields) columns.push_back({f.name, nullptr, f.member});
  const Column rest[] = {
      {"converged",
       [](const CheckedProblem& p) {
         // True exactly when the search converged. A row without a problem never reaches this
         // lambda because converged is not file-level.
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
      {"max_ybar", [](const CheckedProblem& p) { return result(p, p.maxYbar); }},
      {"max_MOT", [](const CheckedProblem& p) { return result(p, p.maxMOT); }},
      {"mot_deviation_pct", [](const CheckedProblem& p) { return result(p, p.motDeviationPct); }},
  };
  // Appended after the inputs, so the order is identity, inputs, then results and warnings.
  columns.insert(columns.end(), std::begin(rest), std::end(rest));
  return columns;
}

}  // namespace

const std::vector<Column>& outputColumns() {
  // Built once on first use; string_views elsewhere point at these names, so the vector must stay
  // for the process.
  static const std::vector<Column> columns = buildColumns();
  return columns;
}

Cell cellOf(const Column& c, const CheckedProblem& p) {
  // A row without a problem keeps only file and warnings (fileLevel) and blanks even problem and
  // title.
  if (p.noProblem && !c.fileLevel) return Cell{Cell::Kind::kAbsent};
  // An input member takes precedence; a column with neither set would call a null function.
  return c.input != nullptr ? number(p.in.*c.input) : c.cell(p);
}

const std::vector<std::string_view>& columnNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> n;
    for (const Column& c : outputColumns()) n.push_back(c.name);
    return n;
  }();
  return names;
}

std::vector<Field> rowFields(const CheckedProblem& p, std::vector<std::string>* codes) {
  // Cleared, not appended to, so one vector serves every row; the previous row's warnings field
  // dangles after this.
  codes->clear();
  for (const Warning& w : p.warnings) codes->push_back(warningCode(w));
  std::vector<Field> fields;
  for (const Column& c : outputColumns()) {
    const Cell cell = cellOf(c, p);
    switch (cell.kind) {
      case Cell::Kind::kBytes:
        fields.push_back(Field::Text(cell.bytes, c.textWidth));
        break;
      case Cell::Kind::kInteger:
        fields.push_back(Field::Integer(cell.integer));
        break;
      case Cell::Kind::kBoolean:
        fields.push_back(Field::Boolean(cell.boolean));
        break;
      case Cell::Kind::kNumber:
        fields.push_back(Field::Number(cell.number));
        break;
      case Cell::Kind::kAbsent:
        fields.push_back(Field::Absent());
        break;
      case Cell::Kind::kWarnings:
        fields.push_back(Field::List(codes));
        break;
    }
  }
  return fields;
}
