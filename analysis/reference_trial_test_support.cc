#include "analysis/reference_trial_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace reference {
namespace {

constexpr double kRadian = std::numbers::pi / 180.0;

int lastVertex(const Wall& w) { return static_cast<int>(w.ground.size()) - 1; }

// The last ground vertex at or left of x.
int vertexBefore(const Wall& w, double x) {
  int k = 0;
  while (k < lastVertex(w) && w.ground[k + 1].x <= x) ++k;
  return k;
}

Vec lowered(const Wall& w, int i) { return {w.ground[i].x, w.ground[i].y - w.crackDepth}; }

// The water pressure gammaW (level - y) where positive, integrated along
// the straight segment from a to b.
double hydrostatic(Vec a, Vec b, double level, double gammaW) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
  if (level <= low) return 0.0;
  if (level >= high) return gammaW * length * (level - 0.5 * (a.y + b.y));
  const double wet = (level - low) / (high - low);  // the part of the length under water
  return gammaW * length * wet * (0.5 * (level - low));
}

// The integral of min(y, level) dx around the outline as it runs. Around
// a clockwise outline this is the area of its part at or below the level
// (Green's theorem, with d min(y, level) / dy the indicator of y < level);
// with level = +infinity it is the whole area.
double integralUpTo(const std::vector<Vec>& outline, double level) {
  const auto straight = [level](Vec a, Vec b) -> double {
    const double dx = b.x - a.x;
    if (a.y <= level && b.y <= level) return 0.5 * (a.y + b.y) * dx;
    if (a.y >= level && b.y >= level) return level * dx;
    return NAN;  // crosses: split first
  };
  double sum = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec a = outline[i], b = outline[(i + 1) % outline.size()];
    const double part = straight(a, b);
    if (!std::isnan(part)) {
      sum += part;
      continue;
    }
    const double t = (level - a.y) / (b.y - a.y);
    const Vec m{a.x + t * (b.x - a.x), level};
    sum += straight(a, m) + straight(m, b);
  }
  return sum;
}

// Which side of the plane of direction (c, s) the point p lies on, as the
// vertical gap between the lowered ground at p and the plane below it:
// positive when the lowered ground there is above the plane.
double gapSign(Vec p, double c, double s) {
  const double left = p.y * c - p.x * s;  // toward the back from the plane
  return c > 0.0 ? left : -left;
}

// Where the plane of direction (c, s) meets the exit `config` names.
Vec exitPoint(const Wall& w, const Config& config, double c, double s) {
  if (config.exit == ExitKind::kWallTop) return {w.xTop, w.xTop * s / c};
  const int j = config.segment;
  if (j == lastVertex(w)) {
    const double level = w.ground[j].y - w.crackDepth;
    return {level * c / s, level};
  }
  // The point of the segment's line at which the plane's side changes.
  const Vec a = lowered(w, j), b = lowered(w, j + 1);
  const double da = a.y * c - a.x * s, db = b.y * c - b.x * s;
  const double t = da / (da - db);
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The trial from its plane's direction, exit, crack top and outline.
// Loads: those of a wedge ending at referenceX; a line load right at
// referenceX counts when loadAtReferenceOn.
Trial assemble(const Wall& w, Vec dir, Vec exit, Vec top, std::vector<Vec> outline,
               double referenceX, bool loadAtReferenceOn, bool adhesionOn) {
  const GeneralSection& s = w.section;
  Trial t;
  t.hasWedge = true;
  t.rho = std::atan2(dir.y, dir.x);
  t.exit = exit;
  t.crackTop = top;
  t.outline = std::move(outline);
  t.area = integralUpTo(t.outline, INFINITY);
  t.areaBelowWater = s.hasWater ? integralUpTo(t.outline, s.water.level) : 0.0;
  t.W = s.gamma * (t.area - t.areaBelowWater) + s.water.gammaSat * t.areaBelowWater;

  double Q = 0.0;
  if (referenceX > w.xTop) Q += s.surcharge * (exit.x - w.xTop);
  for (const StripLoad& strip : s.strips) {
    const double from = std::max(strip.from, w.xTop);
    if (strip.to <= from || referenceX <= from) continue;  // in front of T, or not reached
    Q += strip.q * ((strip.to <= referenceX ? strip.to : exit.x) - from);
  }
  for (const LineLoad& line : s.lines) {
    if (line.x < w.xTop) continue;
    if (line.x < referenceX || (line.x == referenceX && loadAtReferenceOn)) Q += line.q;
  }
  t.Q = Q;

  t.L = std::hypot(exit.x, exit.y);
  if (s.hasWater) {
    t.U = hydrostatic({0.0, 0.0}, exit, s.water.level, s.water.gammaW);
    if (s.water.crackFilled) t.Fc = hydrostatic(exit, top, top.y, s.water.gammaW);
  }

  const double kh = s.kh, kv = s.kv;
  const Vec load = s.loadInertia ? Vec{-kh * t.Q, -(1.0 - kv) * t.Q} : Vec{0.0, -t.Q};
  const double ca = adhesionOn ? s.adhesion * w.backLength : 0.0;
  t.forces = {
      {"weight", {-kh * t.W, -(1.0 - kv) * t.W}},
      {"surface loads", load},
      {"cohesion", {s.cohesion * t.L * dir.x, s.cohesion * t.L * dir.y}},
      {"adhesion", {-ca * std::sin(w.omega), ca * std::cos(w.omega)}},
      {"pore force", {-t.U * dir.y, t.U * dir.x}},
      {"water on the back", {w.backWater * std::cos(w.omega), w.backWater * std::sin(w.omega)}},
      {"water in the crack", {-t.Fc, 0.0}},
  };

  // P along a = (cos(OMEGA + DELTA), sin(OMEGA + DELTA)), R along b, normal
  // to e = (cos(RHO - PHI), sin(RHO - PHI)); projecting on e leaves P alone.
  Vec F;
  for (const Force& f : t.forces) {
    F.x += f.f.x;
    F.y += f.f.y;
  }
  const Vec a{std::cos(w.omega + w.delta), std::sin(w.omega + w.delta)};
  const Vec e{dir.x * std::cos(w.phi) + dir.y * std::sin(w.phi),
              dir.y * std::cos(w.phi) - dir.x * std::sin(w.phi)};
  const Vec b{-e.y, e.x};
  t.N = -(F.x * e.x + F.y * e.y);
  t.D = a.x * e.x + a.y * e.y;
  t.P = t.N / t.D;
  t.R = -((F.x + t.P * a.x) * b.x + (F.y + t.P * a.y) * b.y);
  return t;
}

void print(std::string* out, const char* format, double v) {
  char buffer[64];
  if (std::isinf(v)) {
    std::snprintf(buffer, sizeof buffer, "%sINFINITY", v < 0 ? "-" : "");
  } else {
    std::snprintf(buffer, sizeof buffer, format, v);
  }
  out->append(buffer);
}

}  // namespace

Wall readWall(const GeneralSection& s) {
  Wall w;
  w.section = s;
  w.omega = s.batterDeg * kRadian;
  w.phi = s.phiDeg * kRadian;
  w.delta = s.deltaDeg * kRadian;
  w.xTop = -s.height * std::tan(w.omega);
  switch (s.crack) {
    case CrackRule::kNone:
      w.crackDepth = 0.0;
      break;
    case CrackRule::kDepth:
      w.crackDepth = s.crackDepth;
      break;
    case CrackRule::kRankine: {
      // Bell's active pressure 2c sqrt(Ka) below q Ka is zero down to here.
      const double rootKa = std::tan(std::numbers::pi / 4 - 0.5 * w.phi);
      w.crackDepth = std::max(0.0, (2.0 * s.cohesion / rootKa - s.surcharge) / s.gamma);
      break;
    }
  }
  w.ground.push_back({w.xTop, s.height});
  for (const GroundPoint& p : s.ground) w.ground.push_back({p.x, p.y});
  w.backLength = std::max(0.0, s.height - w.crackDepth) / std::cos(w.omega);
  if (s.hasWater) {
    w.backWater = hydrostatic({0.0, 0.0}, w.ground[0], s.water.level, s.water.gammaW);
  }
  return w;
}

double groundAt(const Wall& w, double x) {
  const int k = vertexBefore(w, x);
  if (k == lastVertex(w)) return w.ground[k].y;
  const Vec a = w.ground[k], b = w.ground[k + 1];
  return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

Config configAt(const Wall& w, double rho) {
  const double c = std::cos(rho), s = std::sin(rho);
  Config config;
  config.adhesionOn = std::sin(rho - w.phi - w.omega) > 0.0;
  const int n = lastVertex(w);

  // The points of the lowered ground in the order the plane passes under
  // them, from the heel (or from T, past which a back leaning into the
  // soil leaves the plane), each with the segment between it and the next.
  struct Step {
    Vec p;
    int segment;
  };
  std::vector<Step> march;
  if (c > 0.0) {
    const double x0 = std::max(w.xTop, 0.0);
    const int j = vertexBefore(w, x0);
    march.push_back({{x0, groundAt(w, x0) - w.crackDepth}, j});
    for (int k = j + 1; k <= n; ++k) march.push_back({lowered(w, k), k});
  } else {
    // Leftward, toward T, which such a plane passes above.
    const int j = vertexBefore(w, 0.0);
    march.push_back({{0.0, groundAt(w, 0.0) - w.crackDepth}, w.ground[j].x == 0.0 ? j - 1 : j});
    for (int k = w.ground[j].x == 0.0 ? j - 1 : j; k >= 0; --k) {
      march.push_back({lowered(w, k), k - 1});
    }
  }

  std::size_t i = 0;
  if (w.xTop > 0.0 && gapSign(march[0].p, c, s) <= 0.0) {
    config.exit = ExitKind::kWallTop;
  } else {
    if (gapSign(march[0].p, c, s) <= 0.0) {
      // The crack reaches below the heel: the wedge starts where the plane
      // first passes strictly below the lowered ground.
      while (i < march.size() && !(gapSign(march[i].p, c, s) > 0.0)) ++i;
      if (i == march.size()) return config;  // never: no wedge
    }
    while (i + 1 < march.size() && gapSign(march[i + 1].p, c, s) > 0.0) ++i;
    if (i + 1 == march.size() && !(c > 0.0 && march[i].segment == n)) return config;
    config.exit = ExitKind::kGround;
    config.segment = march[i].segment;
  }
  config.referenceX = exitPoint(w, config, c, s).x;
  return config;
}

Trial trialAt(const Wall& w, double rho, const Config& config) {
  if (config.exit == ExitKind::kNone) return {};
  const double c = std::cos(rho), s = std::sin(rho);
  const Vec exit = exitPoint(w, config, c, s);
  std::vector<Vec> outline{{0.0, 0.0}};
  Vec top;
  if (config.exit == ExitKind::kWallTop) {
    top = w.ground[0];
    outline.push_back(top);
  } else {
    for (int k = 0; k <= config.segment; ++k) outline.push_back(w.ground[k]);
    top = {exit.x, exit.y + w.crackDepth};
    outline.push_back(top);
  }
  outline.push_back(exit);
  return assemble(w, {c, s}, exit, top, std::move(outline), config.referenceX, true,
                  config.adhesionOn);
}

Trial trialThrough(const Wall& w, Vec exit, bool loadAtExitOn) {
  const double length = std::hypot(exit.x, exit.y);
  const Vec dir{exit.x / length, exit.y / length};
  const Vec top{exit.x, groundAt(w, exit.x)};
  std::vector<Vec> outline{{0.0, 0.0}, w.ground[0]};
  for (std::size_t k = 1; k < w.ground.size() && w.ground[k].x < exit.x; ++k) {
    outline.push_back(w.ground[k]);
  }
  outline.push_back(top);
  outline.push_back(exit);
  const bool adhesionOn = std::sin(std::atan2(dir.y, dir.x) - w.phi - w.omega) > 0.0;
  return assemble(w, dir, exit, top, std::move(outline), exit.x, loadAtExitOn, adhesionOn);
}

Closure closeWith(const Wall& w, const Trial& t, double P) {
  const Vec a{std::cos(w.omega + w.delta), std::sin(w.omega + w.delta)};
  const Vec b{-std::sin(t.rho - w.phi), std::cos(t.rho - w.phi)};
  Vec F{P * a.x, P * a.y};
  double largest = std::fabs(P);
  for (const Force& f : t.forces) {
    F.x += f.f.x;
    F.y += f.f.y;
    largest = std::max(largest, std::hypot(f.f.x, f.f.y));
  }
  Closure closure;
  closure.R = -(F.x * b.x + F.y * b.y);
  largest = std::max(largest, std::fabs(closure.R));
  const double misfit = std::hypot(F.x + closure.R * b.x, F.y + closure.R * b.y);
  closure.misfit = largest > 0.0 ? misfit / largest : misfit;
  return closure;
}

std::string describe(const GeneralSection& s) {
  std::string out = "GeneralSection s;";
  const auto field = [&](const char* name, double v) {
    out += " s.";
    out += name;
    out += " = ";
    print(&out, "%.17g", v);
    out += ";";
  };
  field("height", s.height);
  field("batterDeg", s.batterDeg);
  out += " s.ground = {";
  for (const GroundPoint& p : s.ground) {
    out += "{";
    print(&out, "%.17g", p.x);
    out += ", ";
    print(&out, "%.17g", p.y);
    out += "}, ";
  }
  out += "};";
  field("gamma", s.gamma);
  field("phiDeg", s.phiDeg);
  field("cohesion", s.cohesion);
  field("adhesion", s.adhesion);
  out += s.crack == CrackRule::kNone      ? " s.crack = CrackRule::kNone;"
         : s.crack == CrackRule::kRankine ? " s.crack = CrackRule::kRankine;"
                                          : " s.crack = CrackRule::kDepth;";
  field("crackDepth", s.crackDepth);
  field("deltaDeg", s.deltaDeg);
  field("kh", s.kh);
  field("kv", s.kv);
  out += s.loadInertia ? " s.loadInertia = true;" : " s.loadInertia = false;";
  field("surcharge", s.surcharge);
  out += " s.strips = {";
  for (const StripLoad& l : s.strips) {
    out += "{";
    print(&out, "%.17g", l.from);
    out += ", ";
    print(&out, "%.17g", l.to);
    out += ", ";
    print(&out, "%.17g", l.q);
    out += "}, ";
  }
  out += "}; s.lines = {";
  for (const LineLoad& l : s.lines) {
    out += "{";
    print(&out, "%.17g", l.x);
    out += ", ";
    print(&out, "%.17g", l.q);
    out += "}, ";
  }
  out += "};";
  if (s.hasWater) {
    out += " s.hasWater = true; s.water = {";
    print(&out, "%.17g", s.water.level);
    out += ", ";
    print(&out, "%.17g", s.water.gammaSat);
    out += ", ";
    print(&out, "%.17g", s.water.gammaW);
    out += s.water.crackFilled ? ", true};" : ", false};";
  }
  return out;
}

}  // namespace reference
