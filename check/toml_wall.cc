#include "check/toml_wall.h"

#include <algorithm>
#include <cmath>

#include "review/max_thrust_wedge.h"
#include "tabular/json_writer.h"
#include "tabular/number_text.h"
#include "tabular/text_table.h"

namespace {

// A TOML float that reads back as exactly v: the shortest form, with ".0"
// where it would otherwise read as an integer (which may not hold it).
void appendFloat(std::string* out, double v) {
  if (std::isinf(v)) {
    *out += v > 0 ? "inf" : "-inf";
    return;
  }
  const std::string text = shortest(v);
  *out += text;
  if (text.find_first_of(".e") == std::string::npos) *out += ".0";
}

// A TOML basic string of the bytes, repaired to UTF-8. JSON's escapes are
// TOML's, but for DEL, which TOML wants escaped too.
std::string tomlString(std::string_view bytes) {
  std::string s;
  for (const char c : jsonString(bytes)) {
    if (c == '\x7f') {
      s += "\\u007F";
    } else {
      s += c;
    }
  }
  return s;
}

void appendKey(std::string* out, const char* key, double v) {
  *out += key;
  *out += " = ";
  appendFloat(out, v);
  *out += '\n';
}

// "# walls.dat, problem 2 (line 4)": a comment holds no line end, and its
// control and bidirectional formatting characters are shown as escapes, as
// on a terminal, so that the name reads in an editor as it is.
void appendOrigin(std::string* out, const CheckedProblem& p) {
  *out += "# " + shownText(p.file);
  if (p.noProblem) {
    *out += ": no problem in the file\n";
    return;
  }
  *out += ", problem " + std::to_string(p.problem) + " (line " + std::to_string(p.lineNumber) +
          ")";
}

}  // namespace

void appendTomlPreamble(std::string* out) {
  *out +=
      "# pawedge problems as pawedge-solve walls (pawedge-check --format toml): height = YC,\n"
      "# the ground from the top of the wall to G and level beyond, WSC a strip from XG\n"
      "# outward, delta = pawedge's angle of PA. XA and YA have no part in the wedge.\n"
      "units = \"ft-kip\"\n";
}

void appendTomlWall(std::string* out, const CheckedProblem& p) {
  *out += '\n';
  appendOrigin(out, p);
  if (p.noProblem) return;
  if (!p.result) {
    *out += ": no wall, the search did not converge (no angle of PA)\n";
    return;
  }
  GeneralSection s;
  if (const Status refused = pawedgeSection(p.in, p.result->ANGPA, &s); !refused.ok()) {
    *out += ": no wall, " + refused.what() + " " + refused.message() + "\n";
    return;
  }
  *out += "\n[[wall]]\n";
  if (std::find(p.warnings.begin(), p.warnings.end(), Warning{WarningKind::kTitleCut}) !=
      p.warnings.end()) {
    *out += "# title-cut: the title holds the whole characters of the first " +
            std::to_string(kKeptSeparatorBytes) + " bytes of a longer separator line\n";
  }
  *out += "title = " + tomlString(p.title) + "\n";
  appendKey(out, "height", s.height);
  if (!s.ground.empty()) {
    *out += "ground = [[";
    appendFloat(out, s.ground[0].x);
    *out += ", ";
    appendFloat(out, s.ground[0].y);
    *out += "]]\n";
  }
  appendKey(out, "gamma", s.gamma);
  appendKey(out, "phi", s.phiDeg);
  appendKey(out, "delta", s.deltaDeg);
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindInfo& kind = kLoadKindInfo[k];
    for (const LoadValues& l : s.loads[k]) {
      *out += "[[wall." + std::string(kind.name) + "]]\n";
      for (std::size_t i = 0; i < kind.fieldCount; ++i) appendKey(out, kind.fields[i].key, l[i]);
    }
  }
}
