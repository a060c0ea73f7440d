/*
 * Writes the header, then one CSV record per row, reusing a single codes vector.
 */
#include "check/columns.h"
#include "check/output_formats.h"
#include "tabular/csv_writer.h"

void writeCsv(const std::vector<CheckedProblem>& rows, std::string* out) {
  appendCsvHeader(out, columnNames());
  std::vector<std::string> codes;
  for (const CheckedProblem& p : rows) appendCsvRecord(out, rowFields(p, &codes));
}
