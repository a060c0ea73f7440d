#include "review/unit_checks.h"

#include "tabular/number_text.h"

namespace {

// What a unit weight in a range most likely was typed in. The ranges are
// apart from each other, so a value fits one reading at most.
struct GammaReading {
  double lo, hi;
  const char* unit;
  const char* system;  // the file's units it fits, null where none does
  bool density;        // a mass per volume, not a unit weight
};

constexpr GammaReading kGammaReadings[] = {
    {0.085, 0.16, "kcf", "ft-kip", false},
    {14, 25, "kN/m3", "m-kN", false},
    {85, 160, "pcf", nullptr, false},
    {1.4, 2.5, "t/m3", nullptr, true},
    {1400, 2500, "kg/m3", nullptr, true},
};

// The usual ranges of a system's lengths and stresses.
struct SystemRanges {
  const char* units;
  double heightLo, heightHi;
  const char* length;
  double stressHi;  // cohesion and surcharge
  const char* stress;
};

constexpr SystemRanges kSystemRanges[] = {
    {"ft-kip", 2, 100, "ft", 5, "ksf"},
    {"m-kN", 0.5, 30, "m", 200, "kPa"},
};

// The unit-free ranges.
constexpr double kPhiLoDeg = 15, kPhiHiDeg = 50;
constexpr double kPhiRadiansBelow = 1.6;  // a PHI that small reads as radians
constexpr double kKhHi = 0.6;
constexpr double kKhPercentFrom = 1;  // a kh from 1 on reads as a percentage

std::string named(const char* key, double v) { return std::string(key) + " = " + shortest(v); }

std::string range(double lo, double hi) { return shortest(lo) + " to " + shortest(hi); }

const GammaReading* readingOf(double gamma) {
  for (const GammaReading& r : kGammaReadings) {
    if (gamma >= r.lo && gamma <= r.hi) return &r;
  }
  return nullptr;
}

const GammaReading* expectedReading(std::string_view units) {
  for (const GammaReading& r : kGammaReadings) {
    if (r.system != nullptr && units == r.system) return &r;
  }
  return nullptr;
}

// Empty where gamma fits the file's units.
std::string gammaFinding(std::string_view units, double gamma) {
  const GammaReading* expected = expectedReading(units);
  const GammaReading* seen = readingOf(gamma);
  if (expected == nullptr || seen == expected) return "";
  const std::string value = named("gamma", gamma);
  const std::string wanted = std::string(expected->unit);
  if (seen == nullptr) {
    return value + " is not plausible in " + wanted + " (" + range(expected->lo, expected->hi) +
           ") nor in any other unit";
  }
  if (seen->density) {
    return value + " is plausible as a density in " + seen->unit + ", not as a unit weight in " +
           wanted;
  }
  return value + " is plausible in " + seen->unit + ", not in " + wanted;
}

}  // namespace

std::vector<UnitFinding> unitFindings(std::string_view units, const GeneralSection& s) {
  std::vector<UnitFinding> found;
  const auto add = [&](const char* key, std::string text) {
    if (!text.empty()) found.push_back({key, std::move(text)});
  };
  const SystemRanges* system = nullptr;
  for (const SystemRanges& r : kSystemRanges) {
    if (units == r.units) system = &r;
  }
  if (system != nullptr && !(s.height >= system->heightLo && s.height <= system->heightHi)) {
    add("height", named("height", s.height) + " is outside " +
                      range(system->heightLo, system->heightHi) + " " + system->length);
  }
  add("gamma", gammaFinding(units, s.gamma));
  if (!(s.phiDeg >= kPhiLoDeg && s.phiDeg <= kPhiHiDeg)) {
    const bool radians = s.phiDeg > 0 && s.phiDeg < kPhiRadiansBelow;
    add("phi", named("phi", s.phiDeg) + " is outside " + range(kPhiLoDeg, kPhiHiDeg) +
                   " degrees" + (radians ? ": radians?" : ""));
  }
  if (system != nullptr) {
    const struct {
      const char* key;
      double value;
    } stresses[] = {{"cohesion", s.cohesion}, {"surcharge", s.surcharge}};
    for (const auto& st : stresses) {
      if (st.value > system->stressHi) {
        add(st.key, named(st.key, st.value) + " is above " + shortest(system->stressHi) + " " +
                        system->stress);
      }
    }
  }
  if (!(s.kh >= 0 && s.kh <= kKhHi)) {
    add("kh", named("kh", s.kh) + " is outside " + range(0, kKhHi) +
                  (s.kh >= kKhPercentFrom ? ": a percentage?" : ""));
  }
  return found;
}
