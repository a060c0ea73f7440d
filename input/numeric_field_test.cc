#include "input/numeric_field.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

// The double strtod gives for a decimal text: correctly rounded.
std::uint64_t bitsOf(const std::string& decimal) {
  return std::bit_cast<std::uint64_t>(std::strtod(decimal.c_str(), nullptr));
}

std::uint64_t converted(const std::string& field, int impliedDecimals) {
  double value = 0;
  EXPECT_TRUE(convertNumericField(field, impliedDecimals, &value)) << field;
  return std::bit_cast<std::uint64_t>(value);
}

// Where one divide or multiply of doubles gives the value, and just beyond,
// where it would give a neighbour of it.
TEST(NumericField, RoundedOnceAtTheEdgesOfTheShortCuts) {
  static const struct {
    const char* field;
    int impliedDecimals;
    const char* decimal;  // the value, for strtod
  } cases[] = {
      {"   4.00", 3, "4"},
      {"  22000", 3, "22"},
      {"-0.125 ", 0, "-0.125"},
      {"     -0", 3, "-0"},
      // 2^53 is the most digits that are a double exactly; one more is not.
      {"9007199254740992", 1, "900719925474099.2"},
      {"79314753436462733", 1, "7931475343646273.3"},
      {"1033377094893.6223", 0, "1033377094893.6223"},
      // 19 digits are counted, the 20th not; leading zeros do not count.
      {"12345678901234567891", 0, "12345678901234567891"},
      {"0000000000000000000012.5", 0, "12.5"},
      // 10^22 is the largest power of ten that is a double exactly.
      {"3", 22, "3e-22"},
      {"1", 23, "1e-23"},
      {"3E22", 0, "3e22"},
      {"3E23", 0, "3e23"},
      {"1E-23", 0, "1e-23"},
      // Not the common form: blanks inside, a tab before.
      {" 4 5.5", 0, "45.5"},
      {"\t-2.5", 0, "-2.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(converted(c.field, c.impliedDecimals), bitsOf(c.decimal))
        << "\"" << c.field << "\" with " << c.impliedDecimals << " implied decimals";
  }
}

// Random fields of digits, a point or none, and a sign, of every length up
// to 24 digits, against strtod.
TEST(NumericField, PlainFieldsMatchStrtod) {
  std::mt19937_64 rng(20081006);
  for (int i = 0; i < 20000; ++i) {
    const int length = static_cast<int>(rng() % 25) + 1;
    std::string digits;
    for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + rng() % 10);
    const int point = static_cast<int>(rng() % (length + 2)) - 1;  // -1: none
    const int implied = static_cast<int>(rng() % 26);
    const std::string sign = rng() % 2 ? "-" : "";
    std::string field = sign + digits;
    std::string decimal = sign + digits + "e-" + std::to_string(implied);
    if (point >= 0) {
      field = sign + digits.substr(0, point) + "." + digits.substr(point);
      decimal = field;
    }
    EXPECT_EQ(converted("  " + field + " ", implied), bitsOf(decimal)) << field;
  }
}

}  // namespace
