#include "report/field_editing.h"
#include "report/fixed_field.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The field from renderFixed; in the layouts' fields, renderFixedField must
// give the same.
std::string fixedField(double v, int w, int d) {
  std::string field(w, '?');
  renderFixed(v, w, d, field.data());
  void (*compiled)(double, char*) = w == 10 && d == 4 ? renderFixedField<10, 4>
                                    : w == 9 && d == 4  ? renderFixedField<9, 4>
                                    : w == 8 && d == 4  ? renderFixedField<8, 4>
                                    : w == 6 && d == 3  ? renderFixedField<6, 3>
                                                        : nullptr;
  if (compiled != nullptr) {
    std::string other(w, '?');
    compiled(v, other.data());
    EXPECT_EQ(other, field) << v << " in Fixed " << w << "." << d << " by renderFixedField";
  }
  return field;
}

std::string integerField(int v, int w) {
  std::string field(w, '?');
  renderInteger(v, w, field.data());
  return field;
}

TEST(FieldEditing, FixedRenderings) {
  static const struct {
    double value;
    int w, d;
    const char* field;
  } cases[] = {
      // Fixed 9.4, the width of the iteration line and result values.
      {24.450000000000014, 9, 4, "  24.4500"},
      {0.5, 9, 4, "   0.5000"},
      {-0.5, 9, 4, "  -0.5000"},
      {-999.9999, 9, 4, "-999.9999"},
      {10000, 9, 4, "*********"},
      {-1000, 9, 4, "*********"},
      {9999.99995, 9, 4, "9999.9999"},  // the double lies below the tie
      {9999.999950000001, 9, 4, "*********"},  // the next one above it
      {-0.00006, 9, 4, "  -0.0001"},
      {-0.00004, 9, 4, "   0.0000"},
      {0.0, 9, 4, "   0.0000"},
      {-0.0, 9, 4, "   0.0000"},
      {0.28125, 9, 4, "   0.2812"},  // exact ties go to the even digit
      {0.46875, 9, 4, "   0.4688"},
      {9.99996, 9, 4, "  10.0000"},  // rounding adds an integer digit
      {kNaN, 9, 4, " NaN     "},
      {-kNaN, 9, 4, " NaN     "},
      {kInf, 9, 4, " Infinity"},
      {-kInf, 9, 4, "*********"},
      {1e300, 9, 4, "*********"},
      {5e-324, 9, 4, "   0.0000"},
      // Fixed 6.3, RATIO in the result block.
      {0.9992, 6, 3, " 0.999"},
      {-0.5, 6, 3, "-0.500"},
      {0.0625, 6, 3, " 0.062"},
      {0.1875, 6, 3, " 0.188"},
      {99.9995, 6, 3, "99.999"},  // the double lies below the tie
      {100, 6, 3, "******"},
      {-10, 6, 3, "******"},
      {kInf, 6, 3, "******"},
      // Fixed 8.4, the angle of PA.
      {123.45678, 8, 4, "123.4568"},
      {1000, 8, 4, "********"},
      // Fixed 10.4, the input echo.
      {12345.6789, 10, 4, "12345.6789"},
      {-1234.5678, 10, 4, "-1234.5678"},
      {-kInf, 10, 4, " -Infinity"},
      // No room for the 0 before the point: it is left out.
      {-0.5, 6, 4, "-.5000"},
      {0.5, 5, 4, ".5000"},
      {-0.5, 5, 4, "*****"},
      // No decimals: the point stays.
      {2.5, 4, 0, "  2."},
      {-0.4, 3, 0, " 0."},
      {0.4, 1, 0, "."},
      // Exact ties in fields without decimals; a negative one to zero.
      {1.5, 4, 0, "  2."},
      {0.5, 4, 0, "  0."},
      {-0.5, 4, 0, "  0."},
      {-0.28125, 9, 4, "  -0.2812"},
      // Doubles just off a half unit whose product by 10^d rounds onto it:
      // the first of each pair lies above the half, the second below.
      {0.00025, 9, 4, "   0.0003"},
      {0.00035, 9, 4, "   0.0003"},
      {0.0025, 6, 3, " 0.003"},
      {0.0055, 6, 3, " 0.005"},
      // The doubles nearest to where a field overflows, on either side.
      {999.99995, 8, 4, "********"},  // just above: 1000.0000
      {-99.99995, 8, 4, "-99.9999"},  // just below in magnitude
      {-9.9995, 6, 3, "-9.999"},
      {99999.99995, 10, 4, "99999.9999"},
      {-9999.99995, 10, 4, "-9999.9999"},
      // Around 2^52 units, where the multiply gives way to exact digits,
      // and more decimals than a 64-bit count holds.
      {450359962737.0497, 20, 4, "   450359962737.0497"},
      {562949953421312.1, 20, 4, "562949953421312.1250"},
      {0.5, 24, 21, " 0.500000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fixedField(c.value, c.w, c.d), c.field)
        << c.value << " in Fixed " << c.w << "." << c.d;
  }
}

TEST(FieldEditing, IntegerAndTextRenderings) {
  EXPECT_EQ(integerField(1, 10), "         1");
  EXPECT_EQ(integerField(0, 3), "  0");
  EXPECT_EQ(integerField(-42, 3), "-42");
  EXPECT_EQ(integerField(-42, 2), "**");
  EXPECT_EQ(integerField(1000, 3), "***");
  EXPECT_EQ(integerField(std::numeric_limits<int>::min(), 11), "-2147483648");

  static const struct {
    const char* value;
    int w;
    const char* field;
  } texts[] = {
      {"AB", 4, "  AB"}, {"ABCD", 4, "ABCD"}, {"ABCDEF", 4, "ABCD"}, {"", 2, "  "}};
  for (const auto& c : texts) {
    std::string field(c.w, '?');
    renderText(c.value, c.w, field.data());
    EXPECT_EQ(field, c.field) << c.value << " in Text " << c.w;
  }
}

// The field rules applied to the decimal text of printf, which rounds the
// exact binary value to nearest with ties to even: slow, but plainly right.
std::string referenceFixed(double v, int w, int d) {
  std::vector<char> buf(400 + d);
  std::snprintf(buf.data(), buf.size(), "%.*f", d, v);
  std::string s = buf.data();
  bool minus = s[0] == '-';
  if (minus) s.erase(0, 1);
  const std::size_t point = s.find('.');
  std::string intDigits = s.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : s.substr(point + 1);
  if (intDigits == "0") intDigits.clear();
  if (intDigits.empty() && decimals.find_first_not_of('0') == std::string::npos) {
    minus = false;
  }
  const std::string sign = minus ? "-" : "";
  std::string body = sign + intDigits + "." + decimals;
  if (static_cast<int>(body.size()) > w) return std::string(w, '*');
  if (intDigits.empty() && static_cast<int>(body.size()) < w) {
    body = sign + "0." + decimals;
  }
  return std::string(w - body.size(), ' ') + body;
}

// Random values of every kind against the reference, in fields of any
// width, and in the layouts' fields half of the time.
TEST(FieldEditing, FixedMatchesTheExactReference) {
  static const struct {
    int w, d;
  } kLayoutFields[] = {{10, 4}, {9, 4}, {8, 4}, {6, 3}};
  std::mt19937_64 rng(20080629);
  auto uniform = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  auto unit = [&] { return std::uniform_real_distribution<double>(0, 1)(rng); };

  constexpr int kValues = 200000;
  for (int i = 0; i < kValues; ++i) {
    const bool layoutField = i % 2 == 0;
    const auto& field = kLayoutFields[uniform(0, 3)];
    const int w = layoutField ? field.w : uniform(1, 20);
    const int d = layoutField ? field.d : uniform(0, std::min(w, 15));
    const double sign = uniform(0, 1) ? -1.0 : 1.0;
    // Largest integer digit count a positive value can show.
    const int room = std::max(w - 1 - d, 0);
    double v = 0;
    switch (i % 5) {
      case 0: {  // any finite double
        std::uint64_t bits = rng();
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        break;
      }
      case 1:  // values of every size the field can show, and a bit beyond
        v = sign * unit() * std::pow(10.0, uniform(-d - 2, room + 1));
        break;
      case 2: {  // exact ties: an odd multiple of 2^-(d+1) has d+1 decimals ending in 5
        const double scale = std::ldexp(1.0, d + 1);
        const double top = std::min(std::pow(10.0, room) * scale, 0x1p52);
        const auto m = static_cast<std::int64_t>(unit() * top) | 1;
        v = sign * static_cast<double>(m) / scale;
        break;
      }
      case 3: {  // a few doubles around the value that rounds to the first overflowing width
        const int digits = sign < 0 ? room - 1 : room;
        v = sign * (std::pow(10.0, digits) - 0.5 * std::pow(10.0, -d));
        for (int k = uniform(-3, 3); k != 0; k += k < 0 ? 1 : -1) {
          v = std::nextafter(v, k < 0 ? 0.0 : sign * kInf);
        }
        break;
      }
      case 4: {  // negative values around the half of the last decimal
        v = -0.5 * std::pow(10.0, -d) * (uniform(0, 1) ? unit() : 1.0);
        for (int k = uniform(-2, 2); k != 0; k += k < 0 ? 1 : -1) {
          v = std::nextafter(v, k < 0 ? 0.0 : -kInf);
        }
        break;
      }
    }
    const std::string reference = referenceFixed(v, w, d);
    ASSERT_EQ(fixedField(v, w, d), reference)
        << std::hexfloat << v << " in Fixed " << w << "." << d;
  }
}

}  // namespace
