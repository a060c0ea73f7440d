// The Fixed w.d renderer itself, inline: renderFixed (field_editing.h) takes
// the width and decimals at run time, renderFixedField<W, D> when they are
// known at compile time, as in the layouts, so that the compiler can fold
// them in.
//
// The common path: the magnitude times 10^d, one rounded double product p.
// Below 2^52 every half unit n + 1/2 is a double, and rounding is monotonic,
// so the exact product lies on the same side of each half unit as p does,
// and on it only if p is on it. The count of units of 10^-d is therefore
// p's integer part, plus one when p's fraction is above a half; only when
// the fraction is exactly a half is the count formed exactly, from the
// double's bits with a 128-bit product. The digits are then written two at
// a time from the right. NaN, infinities, counts of 2^52 units or more and
// d > 19 take the general path, out of line.
#ifndef PAWEDGE_REPORT_FIXED_FIELD_H_
#define PAWEDGE_REPORT_FIXED_FIELD_H_

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "report/field_editing.h"

namespace fixed_field {

// The most decimals the common path takes: 10^19 is the largest power of
// ten a 64-bit count holds, and 10^19 times a 53-bit mantissa stays below
// 2^128.
inline constexpr int kMaxDecimals = 19;
// The common path's products stay below this: each half unit below it is a
// double.
inline constexpr double kProductLimit = 0x1p52;

// 10^k, exactly, for k <= 19; beyond, the largest count, which every count
// of the common path is below.
inline constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, kMaxFieldWidth> powers{};
  std::uint64_t power = 1;
  for (int k = 0; k < kMaxFieldWidth; ++k) {
    powers[k] = k <= kMaxDecimals ? power : UINT64_MAX;
    if (k < kMaxDecimals) power *= 10;
  }
  return powers;
}();

// The same powers as doubles, each exact, for d <= kMaxDecimals.
inline constexpr double kDoublePowersOfTen[kMaxDecimals + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};

// "00", "01", .. "99".
inline constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The field of a value whose product by 10^d is exactly a half unit as a
// double: the count of units is formed exactly, then placed.
// Preconditions: as renderFixed, d <= kMaxDecimals, d < w and
// |value| * 10^d < 2^52 as a double.
void renderFixedAtHalfUnit(double value, int w, int d, char* out);

// Every value, in any field: NaN, infinities, d >= w, any size, any d.
// Preconditions: as renderFixed.
void renderFixedGenerally(double value, int w, int d, char* out);

// Writes the two lowest decimal digits of *v so that they end at *end, and
// removes them from *v.
template <typename Count>
[[gnu::always_inline]] inline void putPair(Count* v, char** end) {
  *end -= 2;
  std::memcpy(*end, kDigitPairs.data() + 2 * (*v % 100), 2);
  *v /= 100;
}

// Writes the field of a count of units that fits it, right to left: the d
// decimals, the point, the integer digits (none below 1), the 0 before the
// point when the field has room for it, the sign, blanks.
template <typename Count>
[[gnu::always_inline]] inline void placeUnits(Count units, int w, int d, bool minus, char* out) {
  std::memset(out, ' ', w);
  char* p = out + w;
  for (int i = d; i >= 2; i -= 2) putPair(&units, &p);
  if (d % 2 != 0) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  *--p = '.';
  if (units == 0) {
    if (d + 1 + minus < w) *--p = '0';
  } else {
    while (units >= 100) putPair(&units, &p);
    if (units >= 10) {
      putPair(&units, &p);
    } else {
      *--p = static_cast<char>('0' + units);
    }
  }
  if (minus) *--p = '-';
}

// The field of the count of units of the magnitude, rounded: w asterisks
// when it does not fit.
[[gnu::always_inline]] inline void placeCount(bool negative, std::uint64_t units, int w, int d,
                                              char* out) {
  const bool minus = negative && units != 0;  // no sign on a zero result
  // The text is sign, integer digits, point and d decimals: it fits when
  // the sign and point leave room for the decimals and the count has at
  // most w - 1 - sign digits.
  if (d + 1 + minus > w || units >= kPowersOfTen[w - 1 - minus]) {
    std::memset(out, '*', w);
    return;
  }
  // Fields up to 10 wide hold counts below 10^9, which 32-bit arithmetic
  // divides faster.
  if (w <= 10) {
    placeUnits(static_cast<std::uint32_t>(units), w, d, minus, out);
  } else {
    placeUnits(units, w, d, minus, out);
  }
}

}  // namespace fixed_field

// Preconditions: as renderFixed.
[[gnu::always_inline]] inline void renderFixedInline(double value, int w, int d, char* out) {
  using namespace fixed_field;
  if (d > kMaxDecimals || d >= w) {
    renderFixedGenerally(value, w, d, out);
    return;
  }
  const double magnitude = std::fabs(value);
  const double product = magnitude * kDoublePowersOfTen[d];
  if (!(product < kProductLimit)) {  // NaN and infinities too
    renderFixedGenerally(value, w, d, out);
    return;
  }
  // Below 2^52 the conversion gives the integer part of the product, and
  // the subtraction its fraction, exactly.
  const std::int64_t integerPart = static_cast<std::int64_t>(product);
  const double fraction = product - static_cast<double>(integerPart);
  if (fraction == 0.5) {
    renderFixedAtHalfUnit(value, w, d, out);
    return;
  }
  const std::uint64_t units = static_cast<std::uint64_t>(integerPart) + (fraction > 0.5);
  placeCount(std::signbit(value), units, w, d, out);
}

// Fixed W.D, the width and decimals fixed at compile time.
template <int W, int D>
inline void renderFixedField(double value, char* out) {
  static_assert(W >= 1 && W <= kMaxFieldWidth && D >= 0);
  renderFixedInline(value, W, D, out);
}

#endif  // PAWEDGE_REPORT_FIXED_FIELD_H_
