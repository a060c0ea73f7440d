// The fields of a record, as report/field_editing.h describes them, judged
// from the value they show without the program's own editing.
#ifndef PAWEDGE_FUZZ_FIELD_ORACLE_H_
#define PAWEDGE_FUZZ_FIELD_ORACLE_H_

#include <string_view>

// A Fixed w.d field (w <= 19, d < w): the value rounded to d decimals, its
// sign, NaN or Infinity, or asterisks exactly when it is too wide. record:
// the whole record, for the report of a failure.
void checkFixedField(std::string_view field, int w, int d, double value,
                     std::string_view record);

// An Integer w field: the decimal digits right-aligned, or asterisks when
// they do not fit.
void checkIntegerField(std::string_view field, int w, int value, std::string_view record);

#endif  // PAWEDGE_FUZZ_FIELD_ORACLE_H_
