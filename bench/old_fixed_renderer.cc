// The Fixed w.d renderer as it stood before the renderer of
// report/fixed_field.h replaced it, kept as the reference of
// bench/fixed_field_compare.cc: the same code, but for its name, the field
// width limit it took from field_editing.h, and its second path made
// private. It forms the exact count of units with a 128-bit product and
// shifts and writes the digits one at a time by division by 10, and takes
// to_chars for what that path declines.
#include "old_fixed_renderer.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr int kMaxFieldWidth = 64;

// 1e0 .. 1e64. A magnitude at or above 10^w has at least w integer digits,
// so with the point it cannot fit in w positions: those values are sent to
// asterisks before any digit is formed. The doubles here are the nearest to
// the powers; the test only needs to be on the safe side, which it is, as
// the exact boundary is decided on the formatted digits.
constexpr double kPowersOfTen[kMaxFieldWidth + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
    1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
    1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32,
    1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43,
    1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54,
    1e55, 1e56, 1e57, 1e58, 1e59, 1e60, 1e61, 1e62, 1e63, 1e64};

// 10^0 .. 10^18: every power of ten below 2^62, the largest count of units.
constexpr std::uint64_t kIntegerPowersOfTen[] = {
    1ull,                  10ull,                  100ull,
    1000ull,               10000ull,               100000ull,
    1000000ull,            10000000ull,            100000000ull,
    1000000000ull,         10000000000ull,         100000000000ull,
    1000000000000ull,      10000000000000ull,      100000000000000ull,
    1000000000000000ull,   10000000000000000ull,   100000000000000000ull,
    1000000000000000000ull};
constexpr int kMaxUnitDigits = 19;
constexpr int kMaxExactDecimals = 12;

// The magnitude rounded to d decimals, as a count of units of 10^-d, from
// the exact binary value: magnitude = m * 2^e with m an integer, so the
// count is m * 10^d * 2^e rounded to nearest, ties to even. Returns false
// when the count might not fit in 63 bits, for NaN and infinities, and when
// d > 12; renderFixed then formats with to_chars, which is exact too but
// several times slower.
// Forced inline, as is placeUnits: each is called from two places (renderFixed
// and renderFixedByUnits) and would otherwise become a call on the common path.
[[gnu::always_inline]] inline bool roundToUnits(double magnitude, int d,
                                                std::uint64_t* units) {
  if (d > kMaxExactDecimals ||
      !(magnitude * static_cast<double>(kIntegerPowersOfTen[d]) < 0x1p62)) {
    return false;
  }
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(m) * kIntegerPowersOfTen[d];
  if (e >= 0) {  // an integer; below 2^62 by the test above
    *units = static_cast<std::uint64_t>(scaled << e);
    return true;
  }
  const int shift = -e;
  if (shift >= 128) {  // scaled < 2^93: less than half a unit
    *units = 0;
    return true;
  }
  std::uint64_t q = static_cast<std::uint64_t>(scaled >> shift);
  // The bits below the unit, moved to the top: half a unit is 2^127.
  const unsigned __int128 rest = scaled << (128 - shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << 127;
  // Without a branch: which way a value rounds follows no pattern.
  q += (rest > half) | ((rest == half) & (q & 1));
  *units = q;
  return true;
}

// The digits of the magnitude rounded to d decimals, as to_chars writes them
// in fixed notation: integer digits (at least one), then a point and d
// decimals when d > 0. Returns the length. Only for the values that
// roundToUnits cannot take.
int formatRounded(double magnitude, int d, char* digits, int capacity) {
  const std::to_chars_result r = std::to_chars(
      digits, digits + capacity, magnitude, std::chars_format::fixed, d);
  assert(r.ec == std::errc());
  return static_cast<int>(r.ptr - digits);
}

void fillAsterisks(int w, char* out) { std::memset(out, '*', w); }

// A blank, the word, blanks to the end of the field; asterisks when the
// blank and the word do not fit.
void placeWord(std::string_view word, int w, char* out) {
  const int needed = 1 + static_cast<int>(word.size());
  if (needed > w) {
    fillAsterisks(w, out);
    return;
  }
  std::memset(out, ' ', w);
  std::memcpy(out + 1, word.data(), word.size());
}

// Places sign and digits right-aligned in the field, blanks to their left.
void placeRight(bool minus, const char* digits, int length, int w, char* out) {
  const int used = length + (minus ? 1 : 0);
  std::memset(out, ' ', w - used);
  char* p = out + (w - used);
  if (minus) *p++ = '-';
  std::memcpy(p, digits, length);
}

// Writes the lowest `count` decimal digits of *v (leading zeros included)
// so that they end just before end, and removes them from *v. Returns where
// they begin.
char* putDigits(std::uint64_t* v, int count, char* end) {
  for (; count > 0; --count, *v /= 10) *--end = static_cast<char>('0' + *v % 10);
  return end;
}

// Writes the field from the magnitude's count of units of 10^-d, right to
// left: the d decimals, the point, the integer digits (none below 1), the
// 0 before the point when the field has room for it, the sign, blanks.
[[gnu::always_inline]] inline void placeUnits(bool negative, std::uint64_t units, int w,
                                              int d, char* out) {
  // The integer part has k digits when units >= 10^(d + k - 1).
  int intLength = 0;
  while (d + intLength < kMaxUnitDigits && units >= kIntegerPowersOfTen[d + intLength]) {
    ++intLength;
  }
  const bool minus = negative && units != 0;  // no sign on a zero result
  const int required = intLength + 1 + d + (minus ? 1 : 0);
  if (required > w) {
    fillAsterisks(w, out);
    return;
  }
  char* p = putDigits(&units, d, out + w);
  *--p = '.';
  p = putDigits(&units, intLength, p);
  if (intLength == 0 && required < w) *--p = '0';
  if (minus) *--p = '-';
  std::memset(out, ' ', p - out);
}

// renderFixedByUnits, kept inline in renderFixed: the common path.
[[gnu::always_inline]] inline bool byUnits(double value, int w, int d, char* out) {
  std::uint64_t units;
  if (d < w && roundToUnits(std::fabs(value), d, &units)) {
    placeUnits(std::signbit(value), units, w, d, out);
    return true;
  }
  return false;
}

}  // namespace

// Out of line, so that the common path stays small.
[[gnu::noinline]] static void renderFixedByDigits(double value, int w, int d, char* out) {
  if (std::isnan(value)) {
    placeWord("NaN", w, out);
    return;
  }
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (std::isinf(value)) {
    placeWord(negative ? "-Infinity" : "Infinity", w, out);
    return;
  }
  if (d + 1 > w || magnitude >= kPowersOfTen[w]) {
    fillAsterisks(w, out);
    return;
  }

  // The magnitude is below 10^w and d < w, so the digits fit: at most w + 1
  // integer digits (a rounding carry), the point and d decimals.
  char digits[2 * kMaxFieldWidth + 2];
  const int formatted = formatRounded(magnitude, d, digits, sizeof digits);
  // No point is written when d is 0; the field always has one.
  int intLength = d == 0 ? formatted : formatted - d - 1;
  if (d == 0) digits[formatted] = '.';
  const int length = intLength + 1 + d;

  // A magnitude below 1 shows no integer digit, except the optional 0.
  const char* text = digits;
  bool zero = false;
  if (intLength == 1 && digits[0] == '0') {
    intLength = 0;
    ++text;
    zero = true;
    for (int i = 0; i < d && zero; ++i) zero = text[1 + i] == '0';
  }
  const bool minus = negative && !zero;
  const int required = intLength + 1 + d + (minus ? 1 : 0);
  if (required > w) {
    fillAsterisks(w, out);
    return;
  }
  if (intLength == 0 && required < w) {
    placeRight(minus, digits, length, w, out);  // keeps the 0
  } else {
    placeRight(minus, text, length - (text - digits), w, out);
  }
}

void oldRenderFixed(double value, int w, int d, char* out) {
  assert(w >= 1 && w <= kMaxFieldWidth && d >= 0);
  if (!byUnits(value, w, d, out)) renderFixedByDigits(value, w, d, out);
}

