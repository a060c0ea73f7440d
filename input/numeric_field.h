// Conversion of one numeric field of a problem line into a double.
#ifndef PAWEDGE_INPUT_NUMERIC_FIELD_H_
#define PAWEDGE_INPUT_NUMERIC_FIELD_H_

#include <string_view>

// Converts the text of one field (already cut out of its line) into the
// double nearest to its decimal value, ties to even. Blanks anywhere are
// ignored; a field without a decimal point is scaled by 10^-impliedDecimals,
// even when it has an exponent; an empty field is zero; INF and NAN are
// accepted as words. A value too small for a double becomes zero or a
// subnormal. Returns false, leaving *value unchanged, when the text is not a
// number or its value is too large in magnitude for a double.
//
// When scaled is not null and the field converts, *scaled tells whether the
// implied decimals applied: the mantissa has a digit other than 0 and no
// decimal point. A zero, an empty field, INF and NAN are not scaled.
//
// Precondition: impliedDecimals >= 0.
bool convertNumericField(std::string_view field, int impliedDecimals,
                         double* value, bool* scaled = nullptr);

#endif  // PAWEDGE_INPUT_NUMERIC_FIELD_H_
