/*
 * Tests unitFindings by starting from a wall whose numbers all fit its file's units and changing
 * one or a few of them. Each case's findings are flattened into one string and compared with the
 * expected text. soundWall gives each system its baseline, findings joins the results as "key:
 * text" in the order unitFindings returns them, and each table row is one case. The gamma table
 * probes both ends of each accepted range and a value just past it; the second table changes the
 * other keys through a function per row.
 */
#include "review/unit_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A wall whose numbers are usual in its file's units.
GeneralSection soundWall(const std::string& units) {
  GeneralSection s;
  // Any name other than "m-kN" gets the ft-kip numbers; the tables pass only these two names.
  const bool metric = units == "m-kN";
  s.height = metric ? 6 : 20;
  // 18 kN/m3 and 0.12 kcf fall inside the range the file's units expect, so no gamma finding
  // appears unless a case changes gamma.
  s.gamma = metric ? 18 : 0.12;
  s.phiDeg = 30;
  s.cohesion = metric ? 10 : 0.2;
  s.surcharge = metric ? 10 : 0.25;
  // PHI 30 and kh 0.2 sit inside the unit-free ranges (15 to 50 deg, 0 to 0.6), so they stay
  // silent in both systems.
  s.kh = 0.2;
  return s;
}

// "key: text; key: text".
std::string findings(const std::string& units, const GeneralSection& s) {
  std::string text;
  for (const UnitFinding& f : unitFindings(units, s)) {
    // The separator goes only between entries, so no findings gives "" and one finding has no
    // trailing "; ".
    if (!text.empty()) text += "; ";
    text += f.key + ": " + f.text;
  }
  return text;
}

// The ranges are inclusive: 14 and 25 pass in m-kN, 0.085 and 0.16 in ft-kip. 13.9 lies between
// the t/m3 and kN/m3 ranges, and 161 between pcf and kg/m3, so neither value fits any reading.
TEST(UnitChecksTest, GammaTellsTheUnitsItWasTypedIn) {
  static const struct {
    const char* units;
    double gamma;
    const char* finding;
  } cases[] = {
      {"m-kN", 14, ""},
      {"m-kN", 25, ""},
      {"m-kN", 13.9, "gamma = 13.9 is not plausible in kN/m3 (14 to 25) nor in any other unit"},
      {"m-kN", 0.12, "gamma = 0.12 is plausible in kcf, not in kN/m3"},
      {"m-kN", 120, "gamma = 120 is plausible in pcf, not in kN/m3"},
      {"m-kN", 1800,
       "gamma = 1800 is plausible as a density in kg/m3, not as a unit weight in kN/m3"},
      {"m-kN", 1.8, "gamma = 1.8 is plausible as a density in t/m3, not as a unit weight in kN/m3"},
      {"ft-kip", 0.085, ""},
      {"ft-kip", 0.16, ""},
      {"ft-kip", 0.17,
       "gamma = 0.17 is not plausible in kcf (0.085 to 0.16) nor in any other unit"},
      {"ft-kip", 85, "gamma = 85 is plausible in pcf, not in kcf"},
      {"ft-kip", 160, "gamma = 160 is plausible in pcf, not in kcf"},
      {"ft-kip", 161, "gamma = 161 is not plausible in kcf (0.085 to 0.16) nor in any other unit"},
      {"ft-kip", 18, "gamma = 18 is plausible in kN/m3, not in kcf"},
      {"ft-kip", 1400,
       "gamma = 1400 is plausible as a density in kg/m3, not as a unit weight in kcf"},
      {"ft-kip", 2.5, "gamma = 2.5 is plausible as a density in t/m3, not as a unit weight in kcf"},
  };
  for (const auto& c : cases) {
    GeneralSection s = soundWall(c.units);
    s.gamma = c.gamma;
    // An empty expected text stands for no findings at all; otherwise the "gamma: " prefix that
    // findings writes is added.
    const std::string want = *c.finding == '\0' ? "" : "gamma: " + std::string(c.finding);
    EXPECT_EQ(findings(c.units, s), want) << c.units << " gamma " << c.gamma;
  }
}

TEST(UnitChecksTest, OtherNumbersAgainstTheFilesUnits) {
  using Edit = void (*)(GeneralSection&);
  static const struct {
    const char* units;
    // Each row's edit is a captureless lambda turned into a plain function pointer, which is what
    // lets the table be a static array.
    Edit edit;
    const char* finding;
  } cases[] = {
      {"m-kN", [](GeneralSection&) {}, ""},
      {"ft-kip", [](GeneralSection&) {}, ""},
      {"m-kN", [](GeneralSection& s) { s.phiDeg = 0.52; },
       "phi: phi = 0.52 is outside 15 to 50 degrees: radians?"},
      {"m-kN", [](GeneralSection& s) { s.phiDeg = 0; }, "phi: phi = 0 is outside 15 to 50 degrees"},
      {"m-kN", [](GeneralSection& s) { s.phiDeg = 51; },
       "phi: phi = 51 is outside 15 to 50 degrees"},
      {"m-kN", [](GeneralSection& s) { s.kh = 15; },
       "kh: kh = 15 is outside 0 to 0.6: a percentage?"},
      {"m-kN", [](GeneralSection& s) { s.kh = 0.7; }, "kh: kh = 0.7 is outside 0 to 0.6"},
      {"m-kN", [](GeneralSection& s) { s.cohesion = 201; },
       "cohesion: cohesion = 201 is above 200 kPa"},
      {"ft-kip", [](GeneralSection& s) { s.cohesion = 6; },
       "cohesion: cohesion = 6 is above 5 ksf"},
      {"m-kN", [](GeneralSection& s) { s.height = 0.4; },
       "height: height = 0.4 is outside 0.5 to 30 m"},
      {"ft-kip", [](GeneralSection& s) { s.height = 101; },
       "height: height = 101 is outside 2 to 100 ft"},
      {"ft-kip", [](GeneralSection& s) { s.surcharge = 250; },
       "surcharge: surcharge = 250 is above 5 ksf"},
      {"m-kN", [](GeneralSection& s) { s.surcharge = 200; }, ""},
      // A metric wall in an ft-kip file: gamma says so, and the others are
      // held against feet and ksf all the same, in the file's order.
      {"ft-kip",
       [](GeneralSection& s) {
         // Each of these three values breaks its own check, so the expected text also shows that
         // findings keep the order height, gamma, cohesion.
         s.height = 1;
         s.gamma = 18;
         s.cohesion = 10;
       },
       "height: height = 1 is outside 2 to 100 ft; gamma: gamma = 18 is plausible in kN/m3, not "
       "in kcf; cohesion: cohesion = 10 is above 5 ksf"},
  };
  for (const auto& c : cases) {
    GeneralSection s = soundWall(c.units);
    // The edit is applied to a fresh baseline, so a row's findings come only from what that row
    // changes. The surcharge 200 row passes because the stress check is strictly above the limit.
    c.edit(s);
    EXPECT_EQ(findings(c.units, s), c.finding) << c.units;
  }
}

}  // namespace
