// The three forms of pawedge-check's output. Each appends the whole
// output for the rows, in row order, to *out.
#ifndef PAWEDGE_CHECK_OUTPUT_FORMATS_H_
#define PAWEDGE_CHECK_OUTPUT_FORMATS_H_

#include <string>
#include <vector>

#include "check/problem_check.h"

enum class OutputFormat { kText, kCsv, kJson };

// RFC 4180: a header row, then one record per row, CRLF line ends; numbers
// in shortest round-trip form, NaN, Infinity, -Infinity; empty results
// when the search did not converge; warning codes joined by ';'.
void writeCsv(const std::vector<CheckedProblem>& rows, std::string* out);

// One array of objects, one object a line; numbers in shortest round-trip
// form, null for the non-finite and for results of a search that did not
// converge; the warning codes as a list.
void writeJson(const std::vector<CheckedProblem>& rows, std::string* out);

// For a terminal: an aligned table (values to 4 decimals, as pawedge
// prints them), then each warning explained on one line with its file and
// line, then a count. Control bytes of names and titles are escaped.
void writeText(const std::vector<CheckedProblem>& rows, std::string* out);

#endif  // PAWEDGE_CHECK_OUTPUT_FORMATS_H_
