/*
 * Checks that a section suits an at-rest thrust, then computes that thrust; atRestThrust relies on
 * checkAtRest having passed. The check runs checkSection first, then the at-rest refusals, and
 * returns the first fault it finds. The thrust takes K0 from PHI, OCR and the ground's rise,
 * builds a pressure that is linear above and below the water table, and integrates force and
 * moment exactly over each piece.
 */
#include "engine/at_rest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/angles.h"
#include "engine/load_kinds.h"
#include "engine/section_check.h"

namespace {

Status fault(const std::string& field, const std::string& why) {
  return Status::Failure(field, why);
}

// Turns a zero-based index into the file's one-based key: indexed("ground", 1) gives "ground[2]".
std::string indexed(const char* name, std::size_t i) {
  return std::string(name) + "[" + std::to_string(i + 1) + "]";
}

// Level ground, or one plane rising from T with level ground beyond it.
Status checkGround(const GeneralSection& s) {
  if (s.ground.empty()) return Status();
  const double first = s.ground[0].y;
  // The first point sets the plane's top; every later point must lie at its height, so a bench
  // that rises again is refused.
  if (first < s.height) {
    return fault("ground[1]",
                 "must not lie below the top of the back for an at-rest thrust (level "
                 "ground, or one plane rising from the top of the back)");
  }
  for (std::size_t i = 1; i < s.ground.size(); ++i) {
    if (s.ground[i].y != first) {
      return fault(indexed("ground", i),
                   "must be level with ground[1] for an at-rest thrust (level ground, or one "
                   "plane rising from the top of the back)");
    }
  }
  return Status();
}

// A number that must be 0 at rest.
Status checkZero(const char* field, double v, const char* why) {
  if (v == 0.0) return Status();
  return fault(field, std::string("must be 0 for an at-rest thrust") + why + " (it is " +
                          sectionNumber(v) + ")");
}

// The rise of the ground from T in degrees: 0 for level ground.
double groundRiseDeg(const GeneralSection& s) {
  if (s.ground.empty()) return 0.0;
  const double dx = s.ground[0].x - topOfBackX(s);
  const double dy = s.ground[0].y - s.height;
  return degrees(std::atan2(dy, dx));
}

double atRestCoefficient(double phiDeg, double ocr, double betaDeg) {
  const double sinPhi = std::sin(radians(phiDeg));
  // PHI 30, OCR 2, level ground: (1 - 0.5) 2^0.5 = 0.7071, below the passive 3. PHI 20, OCR 100
  // gives 3.179, which is capped at 2.040.
  const double k0 = (1.0 - sinPhi) * std::pow(ocr, sinPhi) * (1.0 + std::sin(radians(betaDeg)));
  const double passive = (1.0 + sinPhi) / (1.0 - sinPhi);
  return std::min(k0, passive);
}

}  // namespace

Status checkAtRest(const GeneralSection& s, double ocr) {
  if (Status st = checkSection(s); !st.ok()) return st;
  if (Status st = checkZero("batter", s.batterDeg, ", which acts on a vertical back");
      !st.ok()) {
    return st;
  }
  if (Status st = checkGround(s); !st.ok()) return st;
  if (s.crack == CrackRule::kDepth && s.crackDepth != 0.0) {
    return fault("crack", "must be \"none\" for an at-rest thrust, whose pressure is nowhere "
                          "tensile (it is " + sectionNumber(s.crackDepth) + ")");
  }
  const Status zeros[] = {
      checkZero("delta", s.deltaDeg, ", which is horizontal"),
      checkZero("kh", s.kh, ""),
      checkZero("kv", s.kv, ""),
  };
  for (const Status& st : zeros) {
    if (!st.ok()) return st;
  }
  // The key always names item [1] of the first kind that has loads.
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    if (!s.loads[k].empty()) {
      return fault(indexed(kLoadKindInfo[k].name, 0),
                   "cannot be carried by an at-rest thrust, which takes only the uniform "
                   "surcharge and elastic loads (model = \"elastic\")");
    }
  }
  // Infinity is caught first because +inf passes the >= 1 test; the negated test also refuses NaN.
  if (std::isinf(ocr)) return fault("ocr", "must be finite");
  if (!(ocr >= 1.0)) return fault("ocr", "must be at least 1 (it is " + sectionNumber(ocr) + ")");
  return Status();
}

AtRestThrust atRestThrust(const GeneralSection& s, double ocr) {
  AtRestThrust r;
  r.betaDeg = groundRiseDeg(s);
  r.K0 = atRestCoefficient(s.phiDeg, ocr, r.betaDeg);
  const double H = s.height;
  r.hasWaterTable = s.hasWater;
  // Without water the table sits at the heel, so the second piece has no length and is skipped.
  r.waterDepth = s.hasWater ? H - s.water.level : H;
  const double zw = r.waterDepth;
  const double submerged = s.water.gammaSat - s.water.gammaW;
  // Splits depth z below T at the table; K0 scales the effective stress and the surcharge, while
  // the water pressure is added in full.
  const auto pressure = [&](double z) {
    const double above = std::min(z, zw);
    const double below = std::max(z - zw, 0.0);
    const double effective = s.gamma * above + submerged * below;
    const double water = s.water.gammaW * below;
    return r.K0 * effective + water + r.K0 * s.surcharge;
  };
  r.pTop = pressure(0.0);
  r.pWater = pressure(zw);
  r.pHeel = pressure(H);
  // p and the lever arm H - z are both linear on each piece, so the moment
  // is the integral of a quadratic, taken in closed form.
  const double ends[][2] = {{0.0, zw}, {zw, H}};
  for (const auto& e : ends) {
    const double a = e[0], b = e[1];
    if (!(b > a)) continue;
    const double pa = pressure(a), pb = pressure(b);
    const double ra = H - a, rb = H - b;
    const double length = b - a;
    r.PAH += (pa + pb) / 2.0 * length;
    // For a triangle from 0 to H (pa 0, ra H, rb 0) this gives pb H^2 / 6, so ybar is H / 3.
    r.M += length / 6.0 * (pa * (2.0 * ra + rb) + pb * (ra + 2.0 * rb));
  }
  r.ybar = r.M / r.PAH;
  return r;
}
