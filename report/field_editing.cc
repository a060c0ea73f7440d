/*
 * Renders integers and texts into fixed-width fields, right-aligned over blanks; an integer too
 * long becomes asterisks, a text too long is cut.
 */
#include "report/field_editing.h"

#include <cassert>
#include <charconv>
#include <cstring>

// renderFixed stands in report/fixed_field.cc, beside the renderer it
// wraps.

void renderInteger(std::int32_t value, int w, char* out) {
  assert(w >= 1 && w <= kMaxFieldWidth);
  // Sixteen bytes hold any int32_t: the longest, -2147483648, takes eleven.
  char digits[16];
  const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
  const int length = static_cast<int>(r.ptr - digits);
  if (length > w) {
    std::memset(out, '*', w);
    return;
  }
  // Right-aligned, blanks to the left.
  std::memset(out, ' ', w - length);
  std::memcpy(out + (w - length), digits, length);
}

void renderText(std::string_view value, int w, char* out) {
  const int length = static_cast<int>(value.size());
  // A text of exactly w characters also lands here, filling the field with no blanks.
  if (length >= w) {
    std::memcpy(out, value.data(), w);
    return;
  }
  std::memset(out, ' ', w - length);
  std::memcpy(out + (w - length), value.data(), length);
}
