// CSV as the companion tools write it (RFC 4180): a header record, then
// one record per row, each ending in CRLF; numbers in shortest round-trip
// form, NaN, Infinity, -Infinity; absent values empty; codes joined by ';'.
// Each call appends one record, so a tool can write rows as they come.
#ifndef PAWEDGE_TABULAR_CSV_WRITER_H_
#define PAWEDGE_TABULAR_CSV_WRITER_H_

#include <string>
#include <string_view>
#include <vector>

#include "tabular/field.h"

// A field is quoted when it holds a comma, a quote or a line end; a quote
// inside is doubled.
void appendCsvField(std::string* out, std::string_view s);

void appendCsvHeader(std::string* out, const std::vector<std::string_view>& names);

void appendCsvRecord(std::string* out, const std::vector<Field>& fields);

#endif  // PAWEDGE_TABULAR_CSV_WRITER_H_
