#include "engine/reference_trial_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace reference {
namespace {

constexpr double kRadian = std::numbers::pi / 180.0;

// A number with its derivative along the plane's angle: the scan finds the
// root of P's slope from it, which differences of P place only to about
// sqrt(eps), or not at all where the plane crosses the water table and P''
// jumps. Branches look at the value.
struct Sloped {
  double v = 0.0, d = 0.0;
  Sloped() = default;
  Sloped(double value) : v(value) {}  // a constant
  Sloped(double value, double slope) : v(value), d(slope) {}
};
Sloped operator+(Sloped a, Sloped b) { return {a.v + b.v, a.d + b.d}; }
Sloped operator-(Sloped a, Sloped b) { return {a.v - b.v, a.d - b.d}; }
Sloped operator-(Sloped a) { return {-a.v, -a.d}; }
Sloped operator*(Sloped a, Sloped b) { return {a.v * b.v, a.d * b.v + a.v * b.d}; }
Sloped operator/(Sloped a, Sloped b) { return {a.v / b.v, (a.d * b.v - a.v * b.d) / (b.v * b.v)}; }
Sloped sqrt(Sloped a) {
  const double r = std::sqrt(a.v);
  return {r, r > 0.0 ? 0.5 * a.d / r : 0.0};
}
using std::sqrt;
double valueOf(double a) { return a; }
double valueOf(Sloped a) { return a.v; }

template <class T>
struct Point {
  T x, y;
};

int lastVertex(const Wall& w) { return static_cast<int>(w.ground.size()) - 1; }

// The last ground vertex at or left of x.
int vertexBefore(const Wall& w, double x) {
  int k = 0;
  while (k < lastVertex(w) && w.ground[k + 1].x <= x) ++k;
  return k;
}

Vec lowered(const Wall& w, int i) { return {w.ground[i].x, w.ground[i].y - w.crackDepth}; }

template <class T>
Point<T> pointOf(Vec v) {
  return {T(v.x), T(v.y)};
}

template <class T>
T length(Point<T> a, Point<T> b) {
  return sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// The water pressure gammaW (level - y) where positive, integrated along
// the straight segment from a to b.
template <class T>
T hydrostatic(Point<T> a, Point<T> b, T level, double gammaW) {
  const bool aLower = valueOf(a.y) <= valueOf(b.y);
  const T low = aLower ? a.y : b.y, high = aLower ? b.y : a.y;
  if (valueOf(level) <= valueOf(low)) return T(0.0);
  if (valueOf(level) >= valueOf(high)) {
    return gammaW * length(a, b) * (level - 0.5 * (a.y + b.y));
  }
  const T wet = (level - low) / (high - low);  // the part of the length under water
  return gammaW * length(a, b) * wet * (0.5 * (level - low));
}

// The integral of min(y, level) dx around the outline as it runs. Around
// a clockwise outline this is the area of its part at or below the level
// (Green's theorem, with d min(y, level) / dy the indicator of y < level);
// with level = +infinity it is the whole area.
template <class T>
T integralUpTo(const std::vector<Point<T>>& outline, double level) {
  const auto straight = [level](Point<T> a, Point<T> b, T* part) {
    const T dx = b.x - a.x;
    if (valueOf(a.y) <= level && valueOf(b.y) <= level) {
      *part = 0.5 * (a.y + b.y) * dx;
    } else if (valueOf(a.y) >= level && valueOf(b.y) >= level) {
      *part = level * dx;
    } else {
      return false;  // crosses: split first
    }
    return true;
  };
  T sum = 0.0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Point<T> a = outline[i], b = outline[(i + 1) % outline.size()];
    T part = 0.0, rest = 0.0;
    if (straight(a, b, &part)) {
      sum = sum + part;
      continue;
    }
    const T t = (level - a.y) / (b.y - a.y);
    const Point<T> m{a.x + t * (b.x - a.x), T(level)};
    straight(a, m, &part);
    straight(m, b, &rest);
    sum = sum + part + rest;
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
template <class T>
Point<T> exitPoint(const Wall& w, const Config& config, T c, T s) {
  if (config.exit == ExitKind::kWallTop) return {T(w.xTop), w.xTop * s / c};
  const int j = config.segment;
  if (j == lastVertex(w)) {
    const double level = w.ground[j].y - w.crackDepth;
    return {level * c / s, T(level)};
  }
  // The point of the segment's line at which the plane's side changes.
  const Vec a = lowered(w, j), b = lowered(w, j + 1);
  const T da = a.y * c - a.x * s, db = b.y * c - b.x * s;
  const T t = da / (da - db);
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The weight of a wedge in layered soil: band by band between the
// layers' bottoms and the water table, each band's area the difference of
// the integrals up to its top and its bottom, at the unit weight of its
// middle.
template <class T>
T layeredWeight(const GeneralSection& s, const std::vector<Point<T>>& outline) {
  std::vector<double> levels = {-INFINITY, INFINITY};
  for (const SoilLayer& l : s.layers) levels.push_back(l.bottom);
  if (s.hasWater) levels.push_back(s.water.level);
  std::sort(levels.begin(), levels.end());
  T W = 0.0;
  for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
    const double lo = levels[k], hi = levels[k + 1];
    if (!(hi > lo)) continue;
    const double mid = std::isinf(lo) ? hi - 1.0 : std::isinf(hi) ? lo + 1.0 : 0.5 * (lo + hi);
    std::size_t i = 0;
    while (i + 1 < s.layers.size() && mid < s.layers[i].bottom) ++i;
    const bool wet = s.hasWater && mid < s.water.level;
    const double gamma = wet ? s.layers[i].gammaSat : s.layers[i].gamma;
    const T band = integralUpTo(outline, hi) - (std::isinf(lo) ? T(0.0) : integralUpTo(outline, lo));
    W = W + gamma * band;
  }
  return W;
}

template <class T>
struct Terms {
  T area, below, W, Q, L, U, Fc;
  std::vector<Force> forces;  // at their values
  T N, D, P;
};

// The terms of the trial from its plane's direction, exit, crack top and
// outline. Loads: those of a wedge ending at referenceX; a line load right
// at referenceX counts when loadAtReferenceOn.
template <class T>
Terms<T> termsOf(const Wall& w, Point<T> dir, Point<T> exit, Point<T> top,
                 const std::vector<Point<T>>& outline, double referenceX, bool loadAtReferenceOn,
                 bool adhesionOn) {
  const GeneralSection& s = w.section;
  Terms<T> t;
  t.area = integralUpTo(outline, INFINITY);
  t.below = s.hasWater ? integralUpTo(outline, s.water.level) : T(0.0);
  t.W = s.gamma * (t.area - t.below) + s.water.gammaSat * t.below;
  if (s.layers.size() > 1) t.W = layeredWeight(s, outline);

  T Q = 0.0;
  if (referenceX > w.xTop) Q = Q + s.surcharge * (exit.x - w.xTop);
  for (const LoadValues& strip : s.loads[kStripLoad]) {
    const double to = strip[StripKind::kTo], q = strip[StripKind::kQ];
    const double from = std::max(strip[StripKind::kFrom], w.xTop);
    if (to <= from || referenceX <= from) continue;  // in front of T, or not reached
    Q = Q + q * ((to <= referenceX ? T(to) : exit.x) - from);
  }
  for (const LoadValues& line : s.loads[kLineLoad]) {
    const double x = line[LineKind::kX], q = line[LineKind::kQ];
    if (x < w.xTop) continue;
    if (x < referenceX || (x == referenceX && loadAtReferenceOn)) Q = Q + q;
  }
  // A trapezoid by Simpson's rule, exact for its linear intensity.
  for (const LoadValues& l : s.loads[kTrapezoidLoad]) {
    const double x0 = l[TrapezoidKind::kFrom], x1 = l[TrapezoidKind::kTo];
    const double q0 = l[TrapezoidKind::kQFrom], q1 = l[TrapezoidKind::kQTo];
    const double from = std::max(x0, w.xTop);
    if (x1 <= from || referenceX <= from) continue;
    const T to = x1 <= referenceX ? T(x1) : exit.x;
    const auto q = [&](T x) { return q0 + (q1 - q0) * ((x - x0) / (x1 - x0)); };
    Q = Q + (to - from) / 6.0 * (q(T(from)) + 4.0 * q(0.5 * (from + to)) + q(to));
  }
  t.Q = Q;

  const Point<T> heel{T(0.0), T(0.0)};
  t.L = length(heel, exit);
  t.U = s.hasWater ? hydrostatic(heel, exit, T(s.water.level), s.water.gammaW) : T(0.0);
  t.Fc = s.hasWater && s.water.crackFilled ? hydrostatic(exit, top, top.y, s.water.gammaW) : T(0.0);

  const double kh = s.kh, kv = s.kv;
  const Point<T> weight{-kh * t.W, -(1.0 - kv) * t.W};
  const Point<T> load =
      s.loadInertia ? Point<T>{-kh * t.Q, -(1.0 - kv) * t.Q} : Point<T>{T(0.0), -t.Q};
  const Point<T> cohesion{s.cohesion * t.L * dir.x, s.cohesion * t.L * dir.y};
  const double ca = adhesionOn ? s.adhesion * w.backLength : 0.0;
  const Point<T> adhesion{T(-ca * std::sin(w.omega)), T(ca * std::cos(w.omega))};
  const Point<T> pore{-t.U * dir.y, t.U * dir.x};
  const Point<T> backWater{T(w.backWater * std::cos(w.omega)), T(w.backWater * std::sin(w.omega))};
  const Point<T> crackWater{-t.Fc, T(0.0)};
  const std::pair<const char*, Point<T>> forces[] = {
      {"weight", weight},
      {"surface loads", load},
      {"cohesion", cohesion},
      {"adhesion", adhesion},
      {"pore force", pore},
      {"water on the back", backWater},
      {"water in the crack", crackWater},
  };

  // P along a = (cos(OMEGA + DELTA), sin(OMEGA + DELTA)), R along b, normal
  // to e = (cos(RHO - PHI), sin(RHO - PHI)); projecting on e leaves P alone.
  Point<T> F{T(0.0), T(0.0)};
  for (const auto& [name, f] : forces) {
    F.x = F.x + f.x;
    F.y = F.y + f.y;
    t.forces.push_back({name, {valueOf(f.x), valueOf(f.y)}});
  }
  const Vec a{std::cos(w.omega + w.delta), std::sin(w.omega + w.delta)};
  const Point<T> e{dir.x * std::cos(w.phi) + dir.y * std::sin(w.phi),
                   dir.y * std::cos(w.phi) - dir.x * std::sin(w.phi)};
  t.N = -(F.x * e.x + F.y * e.y);
  t.D = a.x * e.x + a.y * e.y;
  t.P = t.N / t.D;
  return t;
}

// The plane of direction (c, s) configured as `config` says: its exit,
// crack top and outline.
template <class T>
Terms<T> termsAt(const Wall& w, T c, T s, const Config& config, Point<T>* exitOut, Point<T>* topOut,
                 std::vector<Point<T>>* outline) {
  const Point<T> exit = exitPoint(w, config, c, s);
  outline->assign(1, Point<T>{T(0.0), T(0.0)});
  Point<T> top;
  if (config.exit == ExitKind::kWallTop) {
    top = pointOf<T>(w.ground[0]);
    outline->push_back(top);
  } else {
    for (int k = 0; k <= config.segment; ++k) outline->push_back(pointOf<T>(w.ground[k]));
    top = {exit.x, exit.y + w.crackDepth};
    outline->push_back(top);
  }
  outline->push_back(exit);
  *exitOut = exit;
  *topOut = top;
  return termsOf(w, Point<T>{c, s}, exit, top, *outline, config.referenceX, true,
                 config.adhesionOn);
}

Vec vecOf(Point<double> p) { return {p.x, p.y}; }

// The trial from the terms of its plane.
Trial trialOf(const Wall& w, Vec dir, Vec exit, Vec top, const std::vector<Point<double>>& outline,
              const Terms<double>& terms) {
  Trial t;
  t.hasWedge = true;
  t.rho = std::atan2(dir.y, dir.x);
  t.exit = exit;
  t.crackTop = top;
  for (const Point<double>& p : outline) t.outline.push_back(vecOf(p));
  t.area = terms.area;
  t.areaBelowWater = terms.below;
  t.W = terms.W;
  t.Q = terms.Q;
  t.L = terms.L;
  t.U = terms.U;
  t.Fc = terms.Fc;
  t.forces = terms.forces;
  t.N = terms.N;
  t.D = terms.D;
  t.P = terms.P;
  t.R = closeWith(w, t, t.P).R;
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
    w.backWater = hydrostatic(Point<double>{0.0, 0.0}, pointOf<double>(w.ground[0]), s.water.level,
                              s.water.gammaW);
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
  Point<double> exit, top;
  std::vector<Point<double>> outline;
  const Terms<double> terms = termsAt(w, c, s, config, &exit, &top, &outline);
  return trialOf(w, {c, s}, vecOf(exit), vecOf(top), outline, terms);
}

ThrustSlope thrustSlopeAt(const Wall& w, double rho, const Config& config) {
  if (config.exit == ExitKind::kNone) return {NAN, NAN, NAN, NAN, NAN, NAN};
  const Sloped c{std::cos(rho), -std::sin(rho)}, s{std::sin(rho), std::cos(rho)};
  Point<Sloped> exit, top;
  std::vector<Point<Sloped>> outline;
  const Terms<Sloped> t = termsAt(w, c, s, config, &exit, &top, &outline);
  return {t.P.v, t.P.d, t.N.v, t.N.d, t.D.v, t.D.d};
}

Trial trialThrough(const Wall& w, Vec exit, bool loadAtExitOn) {
  const double length = std::hypot(exit.x, exit.y);
  const Vec dir{exit.x / length, exit.y / length};
  const Vec top{exit.x, groundAt(w, exit.x)};
  std::vector<Point<double>> outline{{0.0, 0.0}, {w.ground[0].x, w.ground[0].y}};
  for (std::size_t k = 1; k < w.ground.size() && w.ground[k].x < exit.x; ++k) {
    outline.push_back({w.ground[k].x, w.ground[k].y});
  }
  outline.push_back({top.x, top.y});
  outline.push_back({exit.x, exit.y});
  const bool adhesionOn = std::sin(std::atan2(dir.y, dir.x) - w.phi - w.omega) > 0.0;
  const Terms<double> terms =
      termsOf(w, Point<double>{dir.x, dir.y}, Point<double>{exit.x, exit.y},
              Point<double>{top.x, top.y}, outline, exit.x, loadAtExitOn, adhesionOn);
  return trialOf(w, dir, exit, top, outline, terms);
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
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    // Each kind's id by its name: "strip", kStripLoad.
    std::string id = kLoadKindInfo[k].name;
    id[0] = static_cast<char>(id[0] - 'a' + 'A');
    out += " s.loads[k" + id + "Load] = {";
    for (const LoadValues& l : s.loads[k]) {
      out += "{";
      for (std::size_t i = 0; i < kLoadKindInfo[k].fieldCount; ++i) {
        if (i > 0) out += ", ";
        print(&out, "%.17g", l[i]);
      }
      out += "}, ";
    }
    out += "};";
  }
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
