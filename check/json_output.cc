/*
 * Writes a JSON array, one object per row keyed by column names in order, with the codes vector
 * reused for each row.
 */
#include "check/columns.h"
#include "check/output_formats.h"
#include "tabular/json_writer.h"

void writeJson(const std::vector<CheckedProblem>& rows, std::string* out) {
  JsonRowsWriter writer("[", "");
  writer.appendBegin(out);
  const std::vector<std::string_view> names = columnNames();
  std::vector<std::string> codes;
  for (const CheckedProblem& p : rows) writer.appendRow(out, names, rowFields(p, &codes));
  writer.appendEnd(out);
}
