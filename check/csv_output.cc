#include <string_view>

#include "check/columns.h"
#include "check/number_text.h"
#include "check/output_formats.h"
#include "text/utf8_repair.h"

namespace {

// A field is quoted when it holds a comma, a quote or a line end; a quote
// inside is doubled.
void appendField(std::string* out, std::string_view s) {
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) {
    *out += s;
    return;
  }
  *out += '"';
  for (const char c : s) {
    if (c == '"') *out += '"';
    *out += c;
  }
  *out += '"';
}

void appendCell(std::string* out, const Cell& cell, const CheckedProblem& p) {
  switch (cell.kind) {
    case Cell::Kind::kBytes:
      appendField(out, repairUtf8(cell.bytes));
      break;
    case Cell::Kind::kInteger:
      *out += std::to_string(cell.integer);
      break;
    case Cell::Kind::kBoolean:
      *out += cell.boolean ? "true" : "false";
      break;
    case Cell::Kind::kNumber:
      appendShortest(out, cell.number);
      break;
    case Cell::Kind::kAbsent:
      break;
    case Cell::Kind::kWarnings:
      for (std::size_t i = 0; i < p.warnings.size(); ++i) {
        if (i > 0) *out += ';';
        *out += warningCode(p.warnings[i]);
      }
      break;
  }
}

}  // namespace

void writeCsv(const std::vector<CheckedProblem>& rows, std::string* out) {
  const std::vector<Column>& columns = outputColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) *out += ',';
    *out += columns[i].name;
  }
  *out += "\r\n";
  for (const CheckedProblem& p : rows) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) *out += ',';
      appendCell(out, cellOf(columns[i], p), p);
    }
    *out += "\r\n";
  }
}
