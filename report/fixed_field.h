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
inline constexpr std::uint64_t kPowersOfTen[kMaxFieldWidth] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
    // 20 .. 63
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX,
    UINT64_MAX, UINT64_MAX};

// The same powers as doubles, each exact, for d <= kMaxDecimals.
inline constexpr double kDoublePowersOfTen[kMaxDecimals + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};

// "00", "01", .. "99".
inline constexpr char kDigitPairs[200] = {
#define PAWEDGE_PAIRS(t) \
  t, '0', t, '1', t, '2', t, '3', t, '4', t, '5', t, '6', t, '7', t, '8', t, '9'
    PAWEDGE_PAIRS('0'), PAWEDGE_PAIRS('1'), PAWEDGE_PAIRS('2'), PAWEDGE_PAIRS('3'),
    PAWEDGE_PAIRS('4'), PAWEDGE_PAIRS('5'), PAWEDGE_PAIRS('6'), PAWEDGE_PAIRS('7'),
    PAWEDGE_PAIRS('8'), PAWEDGE_PAIRS('9'),
#undef PAWEDGE_PAIRS
};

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
  std::memcpy(*end, kDigitPairs + 2 * (*v % 100), 2);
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
  // product < 2^52: the conversion is exact, and so is the subtraction.
  const std::uint64_t units = static_cast<std::uint64_t>(static_cast<std::int64_t>(product));
  const double fraction = product - static_cast<double>(static_cast<std::int64_t>(units));
  if (fraction == 0.5) {
    renderFixedAtHalfUnit(value, w, d, out);
    return;
  }
  placeCount(std::signbit(value), units + (fraction > 0.5), w, d, out);
}

// Fixed W.D, the width and decimals fixed at compile time.
template <int W, int D>
inline void renderFixedField(double value, char* out) {
  static_assert(W >= 1 && W <= kMaxFieldWidth && D >= 0);
  renderFixedInline(value, W, D, out);
}

#endif  // PAWEDGE_REPORT_FIXED_FIELD_H_
