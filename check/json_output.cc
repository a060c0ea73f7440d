#include <nlohmann/json.hpp>

#include "check/columns.h"
#include "check/output_formats.h"
#include "text/utf8_repair.h"

namespace {

// Object members keep the column order.
using Json = nlohmann::ordered_json;

Json valueOf(const Cell& cell, const CheckedProblem& p) {
  switch (cell.kind) {
    case Cell::Kind::kBytes:
      return repairUtf8(cell.bytes);
    case Cell::Kind::kInteger:
      return cell.integer;
    case Cell::Kind::kBoolean:
      return cell.boolean;
    case Cell::Kind::kNumber:
      return cell.number;  // the library writes a non-finite number as null
    case Cell::Kind::kAbsent:
      return nullptr;
    case Cell::Kind::kWarnings: {
      Json codes = Json::array();
      for (const Warning& w : p.warnings) codes.push_back(warningCode(w));
      return codes;
    }
  }
  return nullptr;
}

}  // namespace

void writeJson(const std::vector<CheckedProblem>& rows, std::string* out) {
  const std::vector<Column>& columns = outputColumns();
  *out += '[';
  for (std::size_t r = 0; r < rows.size(); ++r) {
    Json object = Json::object();
    for (const Column& c : columns) object[c.name] = valueOf(cellOf(c, rows[r]), rows[r]);
    *out += r == 0 ? "\n" : ",\n";
    *out += object.dump();
  }
  *out += rows.empty() ? "]\n" : "\n]\n";
}
