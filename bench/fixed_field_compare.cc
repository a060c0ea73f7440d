// Holds the Fixed w.d renderer of report/fixed_field.h against the renderer
// it replaced (bench/old_fixed_renderer.cc) on a large number of values, and
// prints every field where the two differ (the first 20) and the count of
// differences. Exits 1 when there is any.
//
//   build/bench/fixed_field_compare [MILLIONS [THREADS]]
//
// MILLIONS (default 100) millions of values are generated, one million per
// chunk, each chunk from its own seed, so the values are the same whatever
// the number of THREADS (default 4). Every value is rendered in each field
// of the layouts (Fixed 10.4, 9.4, 8.4, 6.3), by renderFixedField<W, D> and
// by renderFixed, and compared with the old renderer; a fifth of the values
// are aimed at another field, of width 1 to 24 and 0 to 22 decimals (the
// general path's cases: d >= w, d > 19), and compared there too. Every 64th
// value is also held against printf's %.*f, an independent reference for
// both.
//
// The values: random bit patterns (subnormals, NaNs with payloads and
// infinities among them); random values of every size a field can show and
// a little beyond, either sign; exact ties at every decimal position (odd
// multiples of 2^-k) and their neighbours; the doubles nearest to each
// rounding boundary (n + 1/2) 10^-d and their neighbours; each power of ten
// and each carry boundary 10^k - 10^-d / 2, where rounding adds a digit or
// the field overflows, and their neighbours; the limit of the renderer's
// common path, 2^52 units, and its neighbours; zeros, subnormals, the
// largest doubles, NaN and infinities; and values of the sizes a report
// holds.
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "old_fixed_renderer.h"
#include "report/field_editing.h"
#include "report/fixed_field.h"

namespace {

constexpr int kChunk = 1000000;
constexpr int kMaxShown = 20;

struct LayoutField {
  int w, d;
  void (*compiled)(double, char*);
};
constexpr LayoutField kLayoutFields[] = {
    {10, 4, renderFixedField<10, 4>},
    {9, 4, renderFixedField<9, 4>},
    {8, 4, renderFixedField<8, 4>},
    {6, 3, renderFixedField<6, 3>},
};

struct Totals {
  std::atomic<std::uint64_t> values{0};
  std::atomic<std::uint64_t> comparisons{0};
  std::atomic<std::uint64_t> printfChecks{0};
  std::atomic<std::uint64_t> differences{0};
  std::mutex shown;
  int shownCount = 0;
};

// The nearest double to the decimal text.
double parse(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// v moved by steps doubles (negative: towards minus infinity).
double neighbour(double v, int steps) {
  for (; steps > 0; --steps) v = std::nextafter(v, std::numeric_limits<double>::infinity());
  for (; steps < 0; ++steps) v = std::nextafter(v, -std::numeric_limits<double>::infinity());
  return v;
}

// The field rules applied to printf's digits, which are the exact binary
// value rounded to nearest with ties to even.
std::string printfField(double v, int w, int d) {
  if (std::isnan(v) || std::isinf(v)) {
    const std::string word = std::isnan(v) ? "NaN" : v < 0 ? "-Infinity" : "Infinity";
    if (1 + static_cast<int>(word.size()) > w) return std::string(w, '*');
    return " " + word + std::string(w - 1 - word.size(), ' ');
  }
  std::vector<char> buf(400 + d);
  std::snprintf(buf.data(), buf.size(), "%.*f", d, v);
  std::string s = buf.data();
  bool minus = s[0] == '-';
  if (minus) s.erase(0, 1);
  const std::size_t point = s.find('.');
  std::string intDigits = s.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : s.substr(point + 1);
  if (intDigits == "0") intDigits.clear();
  if (intDigits.empty() && decimals.find_first_not_of('0') == std::string::npos) minus = false;
  const std::string sign = minus ? "-" : "";
  std::string body = sign + intDigits + "." + decimals;
  if (static_cast<int>(body.size()) > w) return std::string(w, '*');
  if (intDigits.empty() && static_cast<int>(body.size()) < w) body = sign + "0." + decimals;
  return std::string(w - body.size(), ' ') + body;
}

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}

  // A value aimed at the field w.d.
  double next(int w, int d) {
    const double sign = coin() ? -1.0 : 1.0;
    switch (uniform(0, 11)) {
      case 0: {  // any bit pattern
        const std::uint64_t bits = rng_();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
      }
      case 1:  // every size the field can show, and beyond
        return sign * real(1, 10) * std::pow(10.0, uniform(-d - 3, w + 1));
      case 2:  // an exact tie at this field's last decimal
        return sign * tie(d + 1);
      case 3:  // an exact value with k binary places: a tie at k - 1 decimals
        return sign * tie(uniform(0, 70));
      case 4:  // the neighbours of a tie
        return neighbour(sign * tie(d + 1), uniform(-4, 4));
      case 5: {  // the double nearest to a rounding boundary, and its neighbours
        const int digits = uniform(1, std::min(w + 1, 17));
        const std::uint64_t n = rng_() % pow10(digits);
        const std::string text = std::to_string(n) + "5e-" + std::to_string(d + 1);
        return neighbour(sign * parse(text), uniform(-4, 4));
      }
      case 6: {  // a power of ten and its neighbours
        const int k = coin() ? uniform(-d - 2, w + 1) : uniform(-30, 30);
        return neighbour(sign * parse("1e" + std::to_string(k)), uniform(-4, 4));
      }
      case 7: {  // the carry boundary 10^k - 10^-d / 2: 99.995 for k 2, d 2
        const int k = coin() ? uniform(0, w) : uniform(0, 20);
        const std::string text =
            std::string(k == 0 ? "0" : std::string(k, '9')) + "." + std::string(d, '9') + "5";
        return neighbour(sign * parse(text), uniform(-4, 4));
      }
      case 8: {  // the common path's limit in units, and around it
        const double limit = fixed_field::kProductLimit / std::pow(10.0, std::min(d, 22));
        return neighbour(sign * limit * (coin() ? 1.0 : real(0.5, 2)), uniform(-4, 4));
      }
      case 9: {  // zeros, subnormals, extremes, NaN, infinities
        constexpr double kSpecial[] = {
            0.0,
            std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::min(),
            std::numeric_limits<double>::max(),
            std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::signaling_NaN(),
        };
        const int i = uniform(0, std::size(kSpecial));
        if (i == std::size(kSpecial)) {  // a random subnormal
          const std::uint64_t bits = rng_() & ((std::uint64_t{1} << 52) - 1);
          double v;
          std::memcpy(&v, &bits, sizeof v);
          return sign * v;
        }
        return sign * kSpecial[i];
      }
      case 10:  // the sizes of a report's values
        return coin() ? real(-1e5, 1e5) : real(-100, 100);
      default: {  // a value with few decimals, as input echoes show them
        const std::uint64_t n = rng_() % pow10(uniform(1, 9));
        return sign * static_cast<double>(n) / std::pow(10.0, uniform(0, 6));
      }
    }
  }

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool coin() { return (rng_() & 1) != 0; }

 private:
  double real(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
  }
  static std::uint64_t pow10(int k) {
    std::uint64_t p = 1;
    while (k-- > 0) p *= 10;
    return p;
  }
  // An odd multiple of 2^-k, with a random number of significant bits.
  double tie(int k) {
    const int bits = uniform(1, 53);
    const std::uint64_t m = (rng_() >> (64 - bits)) | 1;
    return std::ldexp(static_cast<double>(m), -k);
  }

  std::mt19937_64 rng_;
};

void report(Totals& totals, double v, int w, int d, const char* how, const std::string& expected,
            const std::string& got) {
  ++totals.differences;
  std::lock_guard<std::mutex> guard(totals.shown);
  if (totals.shownCount++ >= kMaxShown) return;
  std::printf("DIFFERENCE %a (%.17g) in Fixed %d.%d by %s: expected \"%s\", got \"%s\"\n", v, v,
              w, d, how, expected.c_str(), got.c_str());
}

// Renders v in w.d by the old renderer and by renderFixed (and by compiled,
// when given) and counts the differences.
void compare(Totals& totals, double v, int w, int d, void (*compiled)(double, char*),
             bool withPrintf, std::uint64_t* comparisons) {
  char expected[64], got[64];
  oldRenderFixed(v, w, d, expected);
  const std::string want(expected, w);
  std::memset(got, '?', sizeof got);
  renderFixed(v, w, d, got);
  ++*comparisons;
  if (std::memcmp(expected, got, w) != 0) report(totals, v, w, d, "renderFixed", want, {got, got + w});
  if (compiled != nullptr) {
    std::memset(got, '?', sizeof got);
    compiled(v, got);
    ++*comparisons;
    if (std::memcmp(expected, got, w) != 0) {
      report(totals, v, w, d, "renderFixedField", want, {got, got + w});
    }
  }
  if (withPrintf) {
    ++totals.printfChecks;
    const std::string reference = printfField(v, w, d);
    if (reference != want) report(totals, v, w, d, "the old renderer against printf", reference, want);
  }
}

void runChunk(Totals& totals, std::uint64_t chunk) {
  Generator gen(0x5eed0000ull + chunk * 0x9e3779b97f4a7c15ull);
  std::uint64_t comparisons = 0;
  for (int i = 0; i < kChunk; ++i) {
    // A fifth of the values are aimed at a field of any width.
    const bool other = gen.uniform(0, 4) == 0;
    int w, d;
    if (other) {
      w = gen.uniform(1, 24);
      d = gen.uniform(0, 22);
    } else {
      const LayoutField& f = kLayoutFields[gen.uniform(0, 3)];
      w = f.w;
      d = f.d;
    }
    const double v = gen.next(w, d);
    const bool withPrintf = i % 64 == 0;
    for (const LayoutField& f : kLayoutFields) {
      compare(totals, v, f.w, f.d, f.compiled, withPrintf && !other && f.w == w, &comparisons);
    }
    if (other) compare(totals, v, w, d, nullptr, withPrintf, &comparisons);
  }
  totals.values += kChunk;
  totals.comparisons += comparisons;
}

}  // namespace

int main(int argc, char** argv) {
  const long millions = argc > 1 ? std::atol(argv[1]) : 100;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 4;
  if (millions <= 0 || threads <= 0) {
    std::fprintf(stderr, "usage: fixed_field_compare [MILLIONS [THREADS]]\n");
    return 2;
  }
  Totals totals;
  std::atomic<long> nextChunk{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (long c; (c = nextChunk++) < millions;) runChunk(totals, static_cast<std::uint64_t>(c));
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("values:             %" PRIu64 "\n", totals.values.load());
  std::printf("fields compared:    %" PRIu64 " (old renderer against renderFixed and renderFixedField)\n",
              totals.comparisons.load());
  std::printf("printf cross-check: %" PRIu64 " fields\n", totals.printfChecks.load());
  std::printf("differences:        %" PRIu64 "\n", totals.differences.load());
  return totals.differences == 0 ? 0 : 1;
}
