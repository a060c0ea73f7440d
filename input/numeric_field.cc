#include "input/numeric_field.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// 800 significant digits decide the rounding of any decimal to a double
// (an exact halfway point has at most 767); further digits only count as
// "something non-zero follows".
constexpr int kMaxSignificantDigits = 800;

// Exponents are saturated here: with at most kMaxSignificantDigits + 1
// digits, anything beyond is far outside the range of a double either way.
constexpr std::int64_t kExponentLimit = 1 << 20;

// The mantissa digits without their leading zeros, kept as text for the one
// correctly rounded conversion at the end.
struct Significand {
  char digits[kMaxSignificantDigits + 1];
  int count = 0;
  std::int64_t dropped = 0;      // digits beyond kMaxSignificantDigits
  bool droppedNonZero = false;
  // The value of the digits while there are at most 19 of them.
  std::uint64_t integer = 0;

  void add(char digit) {
    if (count == 0 && digit == '0') return;
    if (count < kMaxSignificantDigits) {
      if (count < 19) integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
      digits[count++] = digit;
      return;
    }
    ++dropped;
    if (digit != '0') droppedNonZero = true;
  }
};

bool isLeadingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' ||
         c == 'q';
}

char upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// True when text is word (upper case) in any case, followed only by blanks.
bool isWordField(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (upper(text[i]) != word[i]) return false;
  }
  return std::all_of(text.begin() + word.size(), text.end(),
                     [](char c) { return c == ' '; });
}

// 10^0 .. 10^22: the powers of ten that are doubles exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Converts significand × 10^exponent10 once, correctly rounded. Returns false
// when the value is too large for a double.
bool roundToDouble(Significand& s, std::int64_t exponent10, double* value) {
  // The digits and the power of ten both exact as doubles: one multiply or
  // divide rounds their exact product or quotient, which is the value.
  if (s.count <= 19 && s.integer <= (std::uint64_t{1} << 53) && exponent10 >= -22 &&
      exponent10 <= 22) {
    const double digits = static_cast<double>(s.integer);
    *value = exponent10 < 0 ? digits / kExactPowersOfTen[-exponent10]
                            : digits * kExactPowersOfTen[exponent10];
    return true;
  }
  if (s.droppedNonZero) {
    // A trailing 1 stands for the non-zero digits dropped: it keeps the
    // value strictly between the same two neighbours.
    s.digits[s.count++] = '1';
    exponent10 -= 1;
  }
  exponent10 = std::clamp(exponent10, -kExponentLimit, kExponentLimit);
  char text[kMaxSignificantDigits + 1 + 24];
  char* end = std::copy(s.digits, s.digits + s.count, text);
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent10).ptr;
  double result = 0;
  auto [ptr, ec] = std::from_chars(text, end, result,
                                   std::chars_format::scientific);
  if (ptr != end) return false;
  if (ec == std::errc::result_out_of_range) {
    // Out of range either way; the position of the leading digit tells
    // which: at or above 1 it overflowed, below 1 it underflowed to zero.
    if (s.count + exponent10 > 0) return false;
    result = 0;
  } else if (ec != std::errc()) {
    return false;
  }
  *value = result;
  return true;
}

// The common field: blanks, an optional sign, at most 19 digits with at
// most one point among them, blanks. When the digits are at most 2^53 and
// the decimals at most 22, both are doubles exactly and one divide rounds
// the value. Returns false, having stored nothing, for any other text, which
// the general conversion takes. *scaled (when asked) as convertNumericField
// says it.
bool convertPlainField(std::string_view field, int impliedDecimals, double* value,
                       bool* scaled) {
  std::size_t i = 0;
  const std::size_t n = field.size();
  while (i < n && field[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = -1;  // -1: no point
  for (; i < n; ++i) {
    const char c = field[i];
    if (isDigit(c)) {
      if (++count > 19) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      break;
    }
  }
  if (count == 0) return false;
  for (; i < n; ++i) {
    if (field[i] != ' ') return false;
  }
  const int scale = decimals >= 0 ? decimals : impliedDecimals;
  if (digits > (std::uint64_t{1} << 53) || scale > 22) return false;
  const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[scale];
  *value = negative ? -magnitude : magnitude;
  if (scaled != nullptr) *scaled = digits != 0 && decimals < 0;
  return true;
}

}  // namespace

bool convertNumericField(std::string_view field, int impliedDecimals,
                         double* value, bool* scaled) {
  if (convertPlainField(field, impliedDecimals, value, scaled)) return true;
  std::size_t i = 0;
  const std::size_t n = field.size();
  while (i < n && isLeadingSpace(field[i])) ++i;
  bool negative = false;
  if (i < n && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }

  std::size_t word = i;
  while (word < n && field[word] == ' ') ++word;
  if (isWordField(field.substr(word), "INF")) {
    *value = negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
    if (scaled != nullptr) *scaled = false;
    return true;
  }
  if (isWordField(field.substr(word), "NAN")) {
    *value = std::numeric_limits<double>::quiet_NaN();
    if (scaled != nullptr) *scaled = false;
    return true;
  }

  // Mantissa: digits, one point, blanks ignored; a letter or a sign starts
  // the exponent.
  Significand significand;
  bool anyDigit = false;
  bool point = false;
  std::int64_t digitsAfterPoint = 0;
  bool exponentStarted = false;
  bool exponentSigned = false;
  bool exponentNegative = false;
  for (; i < n; ++i) {
    const char c = field[i];
    if (c == ' ') continue;
    if (isDigit(c)) {
      anyDigit = true;
      significand.add(c);
      if (point) ++digitsAfterPoint;
    } else if (c == '.' && !point) {
      point = true;
    } else if (isExponentLetter(c)) {
      exponentStarted = true;
      ++i;
      break;
    } else if (c == '+' || c == '-') {
      exponentStarted = exponentSigned = true;
      exponentNegative = c == '-';
      ++i;
      break;
    } else {
      return false;
    }
  }

  // Exponent: one sign before its first digit, digits, blanks ignored.
  std::int64_t exponent = 0;
  if (exponentStarted) {
    bool exponentDigit = false;
    for (; i < n; ++i) {
      const char c = field[i];
      if (c == ' ') continue;
      if (isDigit(c)) {
        exponentDigit = true;
        exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
      } else if ((c == '+' || c == '-') && !exponentSigned && !exponentDigit) {
        exponentSigned = true;
        exponentNegative = c == '-';
      } else {
        return false;
      }
    }
    if (exponentNegative) exponent = -exponent;
  }

  if (!anyDigit) {
    *value = 0.0;
    if (scaled != nullptr) *scaled = false;
    return true;
  }
  double magnitude = 0.0;
  if (significand.count > 0) {
    const std::int64_t scale = point ? digitsAfterPoint : impliedDecimals;
    if (!roundToDouble(significand, exponent - scale + significand.dropped,
                       &magnitude)) {
      return false;
    }
  }
  *value = negative ? -magnitude : magnitude;
  // Leading zeros are not kept, so only a digit other than 0 counts.
  if (scaled != nullptr) *scaled = significand.count > 0 && !point;
  return true;
}
