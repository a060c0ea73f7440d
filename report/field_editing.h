// Field editing: how one value becomes the text of a fixed-width output
// field. Each renderer writes exactly w characters at out and nothing
// outside them; a value that does not fit gives w asterisks.
#ifndef PAWEDGE_REPORT_FIELD_EDITING_H_
#define PAWEDGE_REPORT_FIELD_EDITING_H_

#include <cstdint>
#include <string_view>

// The widest field any format may declare; the renderers' scratch buffers
// are sized from it.
inline constexpr int kMaxFieldWidth = 64;

// Fixed w.d: the exact binary value rounded to d decimals, to nearest with
// ties to even; no sign on a zero result; the 0 before the point only when
// the field has room for it. NaN shows as " NaN" and infinities as
// " Infinity" or " -Infinity", each followed by blanks; a field too narrow
// for that text is all asterisks.
// Preconditions: 1 <= w <= kMaxFieldWidth, 0 <= d.
void renderFixed(double value, int w, int d, char* out);

// Integer w: decimal digits, at least one, right-aligned, minus sign when
// negative. Precondition: 1 <= w <= kMaxFieldWidth.
void renderInteger(std::int32_t value, int w, char* out);

// Text w: right-aligned when the text is shorter than the field, cut to its
// first w characters when longer.
void renderText(std::string_view value, int w, char* out);

#endif  // PAWEDGE_REPORT_FIELD_EDITING_H_
