// The two ways renderFixed forms a Fixed w.d field. Both are exact; the
// first is about three times faster on the values a report holds, the
// second takes every value. Declared apart from field_editing.h so that a
// test can hold the two against each other; the layouts call renderFixed.
#ifndef PAWEDGE_REPORT_FIXED_PATHS_H_
#define PAWEDGE_REPORT_FIXED_PATHS_H_

// From the value's count of units of 10^-d, formed by integer arithmetic.
// Returns false, having written nothing, when the count might not fit in 63
// bits, for NaN and infinities, when d > 12 and when d >= w.
// Preconditions: as renderFixed.
bool renderFixedByUnits(double value, int w, int d, char* out);

// From the digits to_chars writes in fixed notation; takes every value.
// Preconditions: as renderFixed.
void renderFixedByDigits(double value, int w, int d, char* out);

#endif  // PAWEDGE_REPORT_FIXED_PATHS_H_
