#include "engine/section_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/angles.h"

namespace {

// A limit as people write it: 1e+09, not 1000000000.
std::string limitText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

Status fault(const std::string& field, const std::string& why) {
  return Status::Failure(field, why);
}

// Empty when v is within the magnitude the engine carries (infinity is
// the callers' to accept or refuse), else why not.
std::string magnitudeFault(double v) {
  if (std::isinf(v) || std::fabs(v) <= kMagnitudeLimit) return "";
  return "must be at most " + limitText(kMagnitudeLimit) + " in size (it is " +
         sectionNumber(v) + ")";
}

// The checks of one number: `rule` is empty when v meets the field's own
// range, else what v must be.
template <class Rule>
Status checkNumber(const std::string& field, double v, Rule rule) {
  if (const std::string bad = rule(v); !bad.empty()) {
    return fault(field, bad + " (it is " + sectionNumber(v) + ")");
  }
  if (const std::string bad = magnitudeFault(v); !bad.empty()) return fault(field, bad);
  return Status();
}

auto atLeast(double lo) {
  return [lo](double v) { return v >= lo ? std::string() : "must be at least " + sectionNumber(lo); };
}

// A length or unit weight that scales every result: above 0, and not so
// small that its cube underflows.
std::string scaleFault(double v) {
  if (!(v > 0)) return "must be greater than 0";
  return v >= kLeastScale ? std::string() : "must be at least " + limitText(kLeastScale);
}

std::string anyValue(double) { return std::string(); }

std::string indexed(const char* name, std::size_t i) {
  return std::string(name) + "[" + std::to_string(i + 1) + "]";
}

Status checkGround(const GeneralSection& s) {
  double previousX = topOfBackX(s);
  for (std::size_t i = 0; i < s.ground.size(); ++i) {
    const GroundPoint& p = s.ground[i];
    const std::string field = indexed("ground", i);
    for (const double v : {p.x, p.y}) {
      if (!std::isfinite(v)) return fault(field, "must be finite");
      if (const std::string bad = magnitudeFault(v); !bad.empty()) return fault(field, bad);
    }
    if (!(p.x > previousX)) {
      return fault(field, i == 0 ? "must lie to the right of the top of the back, x > " +
                                       sectionNumber(previousX)
                                 : "x must be greater than the previous point's " +
                                       sectionNumber(previousX));
    }
    if (!(p.y > 0.0)) return fault(field, "must lie above the heel, y > 0");
    previousX = p.x;
  }
  return Status();
}

}  // namespace

// A load's rules, from its kind's fields (LoadField): each number in its
// range, then no -inf where +inf is allowed, then each field's place.
Status checkLoad(const LoadKindInfo& kind, const LoadValues& l, const std::string& field) {
  const auto key = [&](std::size_t i) { return field + kind.fields[i].key; };
  for (std::size_t i = 0; i < kind.fieldCount; ++i) {
    const LoadField& f = kind.fields[i];
    Status st = f.nonNegative ? checkNumber(key(i), l[i], atLeast(0))
                              : checkNumber(key(i), l[i], anyValue);
    if (st.ok() && f.infinity == FieldInfinity::kNever && std::isinf(l[i])) {
      st = fault(key(i), "must be a finite number");
    }
    if (!st.ok()) return st;
  }
  for (std::size_t i = 0; i < kind.fieldCount; ++i) {
    if (kind.fields[i].infinity == FieldInfinity::kUpward && l[i] == -INFINITY) {
      return fault(key(i), "must not be -inf");
    }
  }
  for (std::size_t i = 0; i < kind.fieldCount; ++i) {
    const int before = kind.fields[i].notBefore;
    if (before >= 0 && l[before] > l[i]) {
      return fault(key(i), "must not lie before " + std::string(kind.fields[before].key) + " (" +
                               sectionNumber(l[before]) + ")");
    }
  }
  return Status();
}

namespace {

Status checkLoads(const GeneralSection& s) {
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindInfo& kind = kLoadKindInfo[k];
    for (std::size_t i = 0; i < s.loads[k].size(); ++i) {
      if (Status st = checkLoad(kind, s.loads[k][i], indexed(kind.name, i) + "."); !st.ok()) {
        return st;
      }
    }
  }
  return Status();
}

Status checkWater(const GeneralSection& s) {
  if (!s.hasWater) return Status();
  const WaterTable& w = s.water;
  Status st = checkNumber("water.level", w.level, atLeast(0));
  if (st.ok()) st = checkNumber("water.gamma_w", w.gammaW, scaleFault);
  // gamma_sat >= gamma_w keeps gamma_sat within the scale of gamma_w too.
  if (st.ok()) st = checkNumber("water.gamma_sat", w.gammaSat, atLeast(w.gammaW));
  if (!st.ok()) return st;
  // A table above the ground would stand as free water, which the wedge
  // does not carry.
  double lowest = s.height;
  for (const GroundPoint& p : s.ground) lowest = std::min(lowest, p.y);
  if (w.level > lowest) {
    return fault("water.level", "must not lie above the ground (lowest at " +
                                    sectionNumber(lowest) + ")");
  }
  return Status();
}

std::string phiFault(double v) {
  return v >= 0 && v < 90 ? std::string() : "must be at least 0 and below 90";
}

std::string deltaFault(double v) {
  return std::fabs(v) < 90 ? std::string() : "must lie between -90 and 90";
}

// The thrust must meet some plane with cos(RHO - PHI - OMEGA - DELTA) > 0.
Status checkThrustTurn(const std::string& field, double phiDeg, double batterDeg,
                       double deltaDeg) {
  if (phiDeg + batterDeg + deltaDeg > -90.0) return Status();
  return fault(field,
               "turns the thrust so that no plane can carry it (phi + batter + delta must "
               "exceed -90)");
}

// Each layer's numbers in their ranges, in the order of its keys; the
// bottoms strictly decreasing inside the height, the last one at the heel.
Status checkLayers(const GeneralSection& s) {
  double above = s.height;
  for (std::size_t i = 0; i < s.layers.size(); ++i) {
    const SoilLayer& l = s.layers[i];
    const std::string field = indexed("layer", i) + ".";
    const bool last = i + 1 == s.layers.size();
    const Status checks[] = {
        checkNumber(field + "bottom", l.bottom,
                    [&](double v) {
                      if (last) {
                        return v == 0 ? std::string()
                                      : "must be 0 (the last layer reaches the heel)";
                      }
                      if (!(v > 0)) return std::string("must lie above the heel, above 0");
                      if (!(v < above)) {
                        return (i == 0 ? "must lie below the height " : "must lie below the layer above's bottom ") +
                               sectionNumber(above);
                      }
                      return std::string();
                    }),
        checkNumber(field + "gamma", l.gamma, scaleFault),
        s.hasWater ? checkNumber(field + "gamma_sat", l.gammaSat, atLeast(s.water.gammaW))
                   : checkNumber(field + "gamma_sat", l.gammaSat, scaleFault),
        checkNumber(field + "phi", l.phiDeg, phiFault),
        checkNumber(field + "cohesion", l.cohesion, atLeast(0)),
        checkNumber(field + "adhesion", l.adhesion, atLeast(0)),
        checkNumber(field + "delta", l.deltaDeg, deltaFault),
        checkThrustTurn(field + "delta", l.phiDeg, s.batterDeg, l.deltaDeg),
    };
    for (const Status& st : checks) {
      if (!st.ok()) return st;
    }
    above = l.bottom;
  }
  return Status();
}

}  // namespace

std::string sectionNumber(double v) {
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[32];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

Status checkSection(const GeneralSection& s) {
  // In the order a wall file's keys are read.
  const Status checks[] = {
      checkNumber("height", s.height, scaleFault),
      checkNumber("batter", s.batterDeg,
                  [](double v) {
                    return std::fabs(v) < 45 ? std::string() : "must lie between -45 and 45";
                  }),
  };
  for (const Status& st : checks) {
    if (!st.ok()) return st;
  }
  if (Status st = checkGround(s); !st.ok()) return st;
  const Status more[] = {
      checkNumber("gamma", s.gamma, scaleFault),
      checkNumber("phi", s.phiDeg, phiFault),
      checkNumber("cohesion", s.cohesion, atLeast(0)),
      checkNumber("adhesion", s.adhesion, atLeast(0)),
      checkNumber("surcharge", s.surcharge, atLeast(0)),
      s.crack == CrackRule::kDepth ? checkNumber("crack", s.crackDepth, atLeast(0)) : Status(),
      checkNumber("delta", s.deltaDeg, deltaFault),
      checkNumber("kh", s.kh, atLeast(0)),
      checkNumber("kv", s.kv,
                  [](double v) { return v < 1 ? std::string() : "must be below 1"; }),
  };
  for (const Status& st : more) {
    if (!st.ok()) return st;
  }
  if (Status st = checkLoads(s); !st.ok()) return st;
  if (Status st = checkWater(s); !st.ok()) return st;
  if (Status st = checkLayers(s); !st.ok()) return st;
  return checkThrustTurn("delta", s.phiDeg, s.batterDeg, s.deltaDeg);
}
