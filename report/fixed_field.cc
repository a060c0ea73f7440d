#include "report/fixed_field.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// 1e0 .. 1e64, the least magnitudes too wide for fields of width 0 .. 64
// (as doubles). A magnitude at or above 10^w has at least w integer digits,
// so with the point it cannot fit in w positions: those values are sent to
// asterisks before any digit is formed. The doubles here are the nearest to
// the powers; the test only needs to be on the safe side, which it is, as
// the exact boundary is decided on the formatted digits.
constexpr double kFieldLimits[kMaxFieldWidth + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
    1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
    1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32,
    1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43,
    1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50, 1e51, 1e52, 1e53, 1e54,
    1e55, 1e56, 1e57, 1e58, 1e59, 1e60, 1e61, 1e62, 1e63, 1e64};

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

// The magnitude rounded to d decimals, as a count of units of 10^-d, to
// nearest with ties to even, formed from the double's exact value.
// Preconditions: d <= fixed_field::kMaxDecimals and magnitude * 10^d < 2^53.
std::uint64_t exactUnits(double magnitude, int d) {
  using fixed_field::kPowersOfTen;
  assert(d <= fixed_field::kMaxDecimals &&
         magnitude * fixed_field::kDoublePowersOfTen[d] < 0x1p53);
  // magnitude = m * 2^e exactly, m an integer below 2^53. The magnitude is
  // below 2^53, so e < 0, and the count is m * 10^d / 2^-e rounded.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    e = biased - 1075;
  }
  const int shift = -e;
  // m * 10^d < 2^53 * 2^64 = 2^117: shifted by 128 or more, less than half a unit.
  if (shift >= 128) return 0;
  const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfTen[d];
  std::uint64_t q = static_cast<std::uint64_t>(scaled >> shift);
  // The bits below the unit, moved to the top: half a unit is 2^127.
  const unsigned __int128 rest = scaled << (128 - shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << 127;
  q += (rest > half) || (rest == half && (q & 1) != 0);
  return q;
}

}  // namespace

namespace fixed_field {

void renderFixedAtHalfUnit(double value, int w, int d, char* out) {
  placeCount(std::signbit(value), exactUnits(std::fabs(value), d), w, d, out);
}

void renderFixedGenerally(double value, int w, int d, char* out) {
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
  if (d + 1 > w || magnitude >= kFieldLimits[w]) {
    fillAsterisks(w, out);
    return;
  }

  // The magnitude is below 10^w and d < w, so the digits fit: at most w + 1
  // integer digits (a rounding carry), the point and d decimals. to_chars
  // rounds the exact binary value to nearest, ties to even.
  char digits[2 * kMaxFieldWidth + 2];
  const std::to_chars_result r =
      std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::fixed, d);
  assert(r.ec == std::errc());
  const int formatted = static_cast<int>(r.ptr - digits);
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

}  // namespace fixed_field

void renderFixed(double value, int w, int d, char* out) {
  assert(w >= 1 && w <= kMaxFieldWidth && d >= 0);
  renderFixedInline(value, w, d, out);
}

