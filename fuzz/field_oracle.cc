#include "fuzz/field_oracle.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/oracle.h"

namespace {

// 10^0 .. 10^19, exact in long double.
constexpr long double kPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

enum class Fit { kFits, kTooWide, kBorderline };

// Whether value has a Fixed w.d field of its own or gets asterisks. A
// finite value fits when its rounded magnitude needs at most w - 1 digits
// (w - 2 with a minus sign). Values within a relative 1e-12 of the limit
// are not judged: there the rounding decides, which field_editing_test pins.
NO_COVERAGE Fit fixedFit(double value, int w, int d) {
  if (std::isnan(value)) return w >= 4 ? Fit::kFits : Fit::kTooWide;
  if (std::isinf(value)) {
    return w >= (value < 0 ? 10 : 9) ? Fit::kFits : Fit::kTooWide;
  }
  const int digits = std::signbit(value) ? w - 2 - d : w - 1 - d;
  const long double limit = kPowersOfTen[digits] - 0.5L / kPowersOfTen[d];
  const long double magnitude = std::fabs(static_cast<long double>(value));
  if (magnitude < limit * (1 - 1e-12L)) return Fit::kFits;
  if (magnitude > limit * (1 + 1e-12L)) return Fit::kTooWide;
  return Fit::kBorderline;
}

NO_COVERAGE bool allOf(std::string_view s, char c) {
  return s.find_first_not_of(c) == std::string_view::npos;
}

// " WORD" then blanks to the end of the field.
NO_COVERAGE bool isWord(std::string_view field, std::string_view word) {
  return field.size() >= word.size() + 1 && field[0] == ' ' &&
         field.substr(1, word.size()) == word &&
         allOf(field.substr(word.size() + 1), ' ');
}

}  // namespace

NO_COVERAGE void checkFixedField(std::string_view field, int w, int d, double value,
                                 std::string_view record) {
  const Fit fit = fixedFit(value, w, d);
  if (allOf(field, '*')) {
    require(fit != Fit::kFits, "Fixed field: asterisks for a value that fits", record);
    return;
  }
  require(fit != Fit::kTooWide, "Fixed field: a value too wide for it shown", record);
  if (std::isnan(value)) {
    require(isWord(field, "NaN"), "Fixed field: NaN not shown as NaN", record);
    return;
  }
  if (std::isinf(value)) {
    require(isWord(field, value < 0 ? "-Infinity" : "Infinity"),
            "Fixed field: infinity not shown as Infinity", record);
    return;
  }
  // Blanks, an optional minus, integer digits, the point, d decimals.
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  const std::size_t blanks = i;
  const bool minus = i < field.size() && field[i] == '-';
  if (minus) ++i;
  const std::size_t intBegin = i;
  while (i < field.size() && field[i] >= '0' && field[i] <= '9') ++i;
  const std::string_view intDigits = field.substr(intBegin, i - intBegin);
  require(i < field.size() && field[i] == '.', "Fixed field: no point", record);
  const std::string_view decimals = field.substr(i + 1);
  require(decimals.size() == static_cast<std::size_t>(d) &&
              decimals.find_first_not_of("0123456789") == std::string_view::npos,
          "Fixed field: not d decimal digits after the point", record);
  // The 0 before the point only when the field has room for it; no other
  // leading zero.
  if (intDigits.empty()) {
    require(blanks == 0, "Fixed field: 0 before the point left out with room for it", record);
  } else {
    require(intDigits.size() == 1 || intDigits[0] != '0',
            "Fixed field: leading zero", record);
  }
  std::uint64_t units = 0;
  for (char c : intDigits) units = units * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : decimals) units = units * 10 + static_cast<std::uint64_t>(c - '0');
  // A minus sign exactly on a negative value that does not round to zero.
  require(minus == (std::signbit(value) && units != 0),
          "Fixed field: wrong sign", record);
  // The magnitude rounded to d decimals.
  const long double scaled = std::fabs(static_cast<long double>(value)) * kPowersOfTen[d];
  require(std::fabs(static_cast<long double>(units) - scaled) <= 0.5L + 1e-6L,
          "Fixed field: digits not the value rounded to d decimals", record);
}

NO_COVERAGE void checkIntegerField(std::string_view field, int w, int value,
                                   std::string_view record) {
  const std::string digits = std::to_string(value);
  if (digits.size() > static_cast<std::size_t>(w)) {
    require(allOf(field, '*'), "Integer field: too wide but not asterisks", record);
    return;
  }
  require(field == std::string(w - digits.size(), ' ') + digits,
          "Integer field: not the value right-aligned", record);
}
