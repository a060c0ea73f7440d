// Whether a wall's numbers fit the units its file names. A unit weight
// typed in pcf into an ft-kip file (120 for 0.12), a density for a unit
// weight (1800 kg/m3 for 18 kN/m3) or PHI in radians gives a thrust that
// is wrong by a factor and still looks like a result. GAMMA tells which
// system the wall was typed in; the other numbers are held against the
// ranges usual in the file's own system. A finding is a warning, never a
// refusal: unusual walls exist.
#ifndef PAWEDGE_REVIEW_UNIT_CHECKS_H_
#define PAWEDGE_REVIEW_UNIT_CHECKS_H_

#include <string>
#include <string_view>
#include <vector>

#include "engine/general_section.h"

// The code of every finding, as the output formats write it.
inline constexpr const char* kImplausibleUnitsCode = "implausible-units";

// {"gamma", "gamma = 120 is plausible in pcf, not in kcf"}
struct UnitFinding {
  std::string key;   // the wall file's key: "gamma", "phi", ...
  std::string text;  // one sentence, without the code
};

// The findings for a wall of a file in `units` (one of kUnitNames,
// wallfile/wall_parser.h: "ft-kip" or "m-kN"; any other name is held
// against the unit-free ranges only), in the order the wall file reads the
// keys: height, gamma, phi, cohesion, surcharge, kh. Empty for a wall
// whose numbers all fit.
std::vector<UnitFinding> unitFindings(std::string_view units, const GeneralSection& s);

#endif  // PAWEDGE_REVIEW_UNIT_CHECKS_H_
