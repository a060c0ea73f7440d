#include "engine/trial_wedge.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

int lastVertex(const WedgeFrame& f) { return static_cast<int>(f.ground.size()) - 1; }

// A plane's exit is found among the lowered ground points by their polar
// angles (WedgeFrame::vertexAngles) and decided by the test of the point
// against the plane itself. A point whose angle lies within this margin
// (radians) of the plane's is put to that test: the margin is far above
// the rounding of the test and of the angles (about 1e-16 of the angle),
// so that no point the test takes is missed, and a point near the plane
// is decided exactly as the test decides it.
constexpr double kAngleMargin = 1e-12;

// The first lowered ground point i >= from at or below the plane of
// direction (c, s) (c > 0, every point from `from` on right of the heel),
// or one past the last.
int firstAtOrBelow(const WedgeFrame& f, int from, double c, double s) {
  const double bound = std::atan2(s, c) + kAngleMargin;
  for (int i = from;; ++i) {
    i = f.vertexAngles.firstAtMost(i, bound);
    if (i > lastVertex(f)) return i;
    const PlanePoint<double> v = loweredVertex(f, i);
    if (v.x * s >= v.y * c) return i;
  }
}

// The first lowered ground point i >= from strictly above the plane (the
// plane passes below it), as firstAtOrBelow.
int firstAbove(const WedgeFrame& f, int from, double c, double s) {
  const double bound = std::atan2(s, c) - kAngleMargin;
  for (int i = from;; ++i) {
    i = f.vertexAngles.firstAtLeast(i, bound);
    if (i > lastVertex(f)) return i;
    const PlanePoint<double> v = loweredVertex(f, i);
    if (v.x * s < v.y * c) return i;
  }
}

// The last lowered ground point i in [1, to] at or above the plane of a
// direction leftward (c < 0; every point up to `to` at or left of the
// heel), or 0.
int lastAtOrAbove(const WedgeFrame& f, int to, double c, double s) {
  const double bound = std::atan2(s, c) - kAngleMargin;
  for (int i = to;; --i) {
    i = f.vertexAngles.lastAtLeast(i, bound);
    if (i < 1) return 0;
    const PlanePoint<double> v = loweredVertex(f, i);
    if (v.x * s <= v.y * c) return i;
  }
}

// The ground segment over x = 0 (last vertex with x <= 0) and the ground's
// height there. Precondition: f.xTop <= 0.
int segmentOverHeel(const WedgeFrame& f, double* height) {
  const int n = lastVertex(f);
  const int k = lastVertexAtOrBefore(f, 0.0);
  if (k == n) {
    *height = f.ground[n].y;
  } else {
    const PlanePoint<double>& a = f.ground[k];
    const PlanePoint<double>& b = f.ground[k + 1];
    *height = a.y + (0.0 - a.x) * ((b.y - a.y) / (b.x - a.x));
  }
  return k;
}

// The sum of the cross products of the outline's edges (see WedgeFrame::
// outlineArea): the fixed ones from the frame, then the trial's own.
template <class T>
T outlineArea(const WedgeFrame& f, int last, PlanePoint<T> top, PlanePoint<T> exit) {
  AreaWalk<T> walk{T(f.outlineArea[last])};
  const PlanePoint<T> end{T(f.ground[last].x), T(f.ground[last].y)}, heel{T(0.0), T(0.0)};
  walk.edge(end, top);
  walk.edge(top, exit);
  walk.edge(exit, heel);
  return walk.twice * 0.5;
}

// The same for the outline's part below a level, from the clip walks
// below it over the fixed edges (WedgeFrame::outlineBelow, or a level's).
template <class T>
T outlineAreaBelow(const std::vector<ClipWalk<double>>& walks, const WedgeFrame& f, int last,
                   PlanePoint<T> top, PlanePoint<T> exit) {
  const ClipWalk<double>& fixed = walks[last];
  ClipWalk<T> walk;
  walk.level = fixed.level;
  walk.twice = T(fixed.twice);
  walk.started = fixed.started;
  walk.first = {T(fixed.first.x), T(fixed.first.y)};
  walk.previous = {T(fixed.previous.x), T(fixed.previous.y)};
  const PlanePoint<T> end{T(f.ground[last].x), T(f.ground[last].y)}, heel{T(0.0), T(0.0)};
  walk.edge(end, top);
  walk.edge(top, exit);
  walk.edge(exit, heel);
  return walk.close() * 0.5;
}

// What the trials of the frame look up (see WedgeFrame).
void indexFrame(WedgeFrame* f) {
  const int n = lastVertex(*f);
  const PlanePoint<double> heel{0.0, 0.0};
  AreaWalk<double> area;
  ClipWalk<double> below;
  below.level = f->waterLevel;
  std::vector<ClipWalk<double>> belowLevels(f->levels.size());
  for (std::size_t k = 0; k < f->levels.size(); ++k) {
    belowLevels[k].level = f->levels[k].level;
    f->levels[k].outline.clear();
  }
  f->outlineArea.clear();
  f->outlineBelow.clear();
  f->outlineArea.reserve(n + 1);
  if (f->hasWater) f->outlineBelow.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const PlanePoint<double>& from = i == 0 ? heel : f->ground[i - 1];
    area.edge(from, f->ground[i]);
    f->outlineArea.push_back(area.twice);
    if (f->hasWater) {
      below.edge(from, f->ground[i]);
      f->outlineBelow.push_back(below);
    }
    for (std::size_t k = 0; k < f->levels.size(); ++k) {
      belowLevels[k].edge(from, f->ground[i]);
      f->levels[k].outline.push_back(belowLevels[k]);
    }
  }
  f->vertexAngles.assign(n + 1, [&](int i) {
    const PlanePoint<double> v = loweredVertex(*f, i);
    double angle = std::atan2(v.y, v.x);
    if (!(v.x > 0.0) && angle <= 0.0) angle += 2.0 * std::numbers::pi;
    return angle;
  });
  if (f->xTop <= 0.0) f->lastOverHeel = segmentOverHeel(*f, &f->groundOverHeel);
  f->loadIndex = indexLoads(f->loads, f->xTop);
}

// The thrust of a wedge once its exit, crack and top are known; the
// polygon is the heel, T, the ground points 1..last, the crack's top and
// the exit.
template <class T>
void traceOutline(const WedgeFrame& f, PlanePoint<T> exit, PlanePoint<T> top, int last,
                  std::vector<PlanePoint<T>>* polygon) {
  polygon->clear();
  polygon->push_back({T(0.0), T(0.0)});
  for (int i = 0; i <= last; ++i) polygon->push_back({T(f.ground[i].x), T(f.ground[i].y)});
  polygon->push_back(top);
  polygon->push_back(exit);
}

// The area of the polygon p[0..n) and the first moments of that area
// about the axes (the integrals of x and of y over it); signed.
struct AreaMoments {
  double area = 0.0, mx = 0.0, my = 0.0;
};
AreaMoments areaMoments(const std::vector<PlanePoint<double>>& p) {
  AreaMoments m;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanePoint<double>& a = p[i];
    const PlanePoint<double>& b = p[i + 1 == n ? 0 : i + 1];
    const double cross = a.x * b.y - b.x * a.y;
    m.area += 0.5 * cross;
    m.mx += cross * (a.x + b.x) / 6.0;
    m.my += cross * (a.y + b.y) / 6.0;
  }
  return m;
}

// The part of the polygon at or below `level` (below = true) or at or
// above it.
std::vector<PlanePoint<double>> clipAtLevel(const std::vector<PlanePoint<double>>& p, double level,
                                       bool below) {
  std::vector<PlanePoint<double>> out;
  const std::size_t n = p.size();
  for (std::size_t i = 0; i < n; ++i) {
    clipEdge(p[i], p[i + 1 == n ? 0 : i + 1], level, below,
             [&](const PlanePoint<double>& q) { out.push_back(q); });
  }
  return out;
}

template <class T>
TrialForces<T> finish(const WedgeFrame& f, PlanePoint<T> exit, T crack, PlanePoint<T> top, int last, T c,
                      T s, double reference) {
  TrialForces<T> t;
  t.exit = exit;
  t.crack = crack;
  t.reference = reference;
  // The outline runs clockwise: up the back, along the ground, down.
  const T area = -outlineArea(f, last, top, exit);
  if (!f.levels.empty()) {
    T weight = f.gammaTop * area;
    for (const WedgeFrame::WeightLevel& l : f.levels) {
      weight = weight + l.jump * -outlineAreaBelow(l.outline, f, last, top, exit);
    }
    t.W = weight;
  } else if (f.hasWater) {
    const T below = -outlineAreaBelow(f.outlineBelow, f, last, top, exit);
    t.W = soilWeight(area, below, f.gamma, f.gammaSat);
  } else {
    t.W = f.gamma * area;
  }
  t.Q = indexedSurfaceLoad(f.loads, f.loadIndex, f.xTop, exit.x, reference);
  t.L = sqrt(exit.x * exit.x + exit.y * exit.y);
  t.U = f.hasWater ? poreForce(t.L, exit.y, f.waterLevel, f.gammaW) : T(0.0);
  t.Fc = f.hasWater && f.crackFilled ? crackWaterForce(crack, f.gammaW) : T(0.0);

  t.list = wedgeForces(f.forces, WedgeMeasures<T>{t.W, t.Q, t.L, t.U, t.Fc}, c, s);
  const Balance<T> balance = balanceOf(f.forces, &t.list, c, s);
  t.N = balance.N;
  t.D = balance.D;
  t.P = balance.P;
  return t;
}

// The soil's unit weight at height y of the section: its layer's, moist
// above the water table and saturated below it.
double unitWeightAt(const GeneralSection& s, double y) {
  std::size_t i = 0;
  while (i + 1 < s.layers.size() && !(y > s.layers[i].bottom)) ++i;
  const SoilLayer& l = s.layers[i];
  return s.hasWater && !(y > s.water.level) ? l.gammaSat : l.gamma;
}

// The levels where a layered soil's unit weight changes above the heel at
// height y0 of the section, in the frame of that heel (WedgeFrame::levels).
void weighLayers(const GeneralSection& s, double y0, WedgeFrame* f) {
  std::vector<double> breaks;
  for (std::size_t i = 0; i + 1 < s.layers.size(); ++i) breaks.push_back(s.layers[i].bottom);
  if (s.hasWater) breaks.push_back(s.water.level);
  std::sort(breaks.begin(), breaks.end(), std::greater<double>());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  f->gammaTop = s.layers.front().gamma;
  double above = f->gammaTop;
  for (const double y : breaks) {
    // The weight just below the break: the next break lies lower, or none.
    const double below = unitWeightAt(s, y);
    if (y > y0 && below != above) f->levels.push_back({y - y0, below - above, {}});
    above = below;
  }
}

}  // namespace

double sectionCrackDepth(const GeneralSection& s) {
  // The soil pushed up is in compression all the way to the ground.
  if (s.pressure == EarthPressure::kPassive) return 0.0;
  switch (s.crack) {
    case CrackRule::kNone:
      return 0.0;
    case CrackRule::kDepth:
      return s.crackDepth;
    case CrackRule::kRankine:
      return rankineCrackDepth(s.cohesion, s.gamma, s.phiDeg, s.surcharge);
  }
  return 0.0;
}

int lastVertexAtOrBefore(const WedgeFrame& f, double x) {
  const auto after = std::upper_bound(
      f.ground.begin() + 1, f.ground.end(), x,
      [](double at, const PlanePoint<double>& p) { return at < p.x; });
  return static_cast<int>(after - f.ground.begin()) - 1;
}

WedgeFrame makeWedgeFrame(const GeneralSection& s, double heelDepth, double zc) {
  WedgeFrame f;
  remakeWedgeFrame(s, heelDepth, zc, &f);
  return f;
}

void remakeWedgeFrame(const GeneralSection& s, double heelDepth, double zc, WedgeFrame* frame) {
  // Every member anew, in the storage of the last frame: a heel after
  // another would otherwise ask the system for the same memory again.
  WedgeFrame fresh;
  fresh.ground = std::move(frame->ground);
  fresh.ground.clear();
  fresh.loads.byKind = std::move(frame->loads.byKind);
  fresh.outlineArea = std::move(frame->outlineArea);
  fresh.outlineBelow = std::move(frame->outlineBelow);
  fresh.vertexAngles = std::move(frame->vertexAngles);
  *frame = std::move(fresh);
  WedgeFrame& f = *frame;
  const double tanOmega = std::tan(s.batterDeg * kRadiansPerDegree);
  // The heel's place in the section's own frame.
  const double y0 = s.height - heelDepth;
  const double x0 = -(y0 * tanOmega);
  f.height = heelDepth;
  f.xTop = -(s.height * tanOmega) - x0;
  f.ground.reserve(s.ground.size() + 1);
  f.ground.push_back({f.xTop, heelDepth});
  for (const GroundPoint& p : s.ground) f.ground.push_back({p.x - x0, p.y - y0});
  f.crackDepth = zc;
  f.loads.surcharge = s.surcharge;
  f.loads.byKind = s.loads;
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindInfo& kind = kLoadKindInfo[k];
    for (LoadValues& l : f.loads.byKind[k]) {
      for (std::size_t i = 0; i < kind.fieldCount; ++i) {
        if (kind.fields[i].position) l[i] = l[i] - x0;
      }
    }
  }
  f.hasWater = s.hasWater;
  f.waterLevel = s.water.level - y0;
  if (s.layers.size() > 1) weighLayers(s, y0, &f);
  // What the trials look up: made from the ground, the loads and the
  // water table, all in place by now.
  indexFrame(&f);
  f.gamma = s.gamma;
  f.gammaSat = s.water.gammaSat;
  f.gammaW = s.water.gammaW;
  f.crackFilled = s.water.crackFilled;
  f.phiDeg = s.phiDeg;
  f.batterDeg = s.batterDeg;
  f.deltaDeg = s.deltaDeg;
  f.wallLength = wallLengthBelowCrack(heelDepth, zc, s.batterDeg);
  f.wallWater = s.hasWater ? wallWaterForce(f.waterLevel, heelDepth, s.batterDeg, s.water.gammaW)
                           : 0.0;
  ForceConstants& k = f.forces;
  // A passive wedge is pushed up: its reaction, friction and inertia turn.
  const double motion = s.pressure == EarthPressure::kPassive ? -1.0 : 1.0;
  k.motion = motion;
  k.kh = s.kh;
  k.kv = s.kv;
  k.loadInertia = s.loadInertia;
  k.cohesion = s.cohesion;
  k.adhesionForce = s.adhesion * f.wallLength;
  k.backWater = f.wallWater;
  const double omega = s.batterDeg * kRadiansPerDegree;
  k.sinOmega = std::sin(omega);
  k.cosOmega = std::cos(omega);
  k.sinPhi = std::sin((motion * s.phiDeg) * kRadiansPerDegree);
  k.cosPhi = std::cos((motion * s.phiDeg) * kRadiansPerDegree);
  const double thrust = (s.batterDeg + motion * s.deltaDeg) * kRadiansPerDegree;
  k.thrustX = std::cos(thrust);
  k.thrustY = std::sin(thrust);
}

// The exit of a plane from a heel that lies within zc of the ground above
// it (segment j over the heel): the plane's wedge starts at the first
// lowered vertex the plane passes strictly below, and ends where it next
// comes within zc of the ground. A plane that turns back over the heel
// (c <= 0) or passes below no lowered vertex cuts no intact soil.
ExitPlace exitBeyondCrackedHeel(const WedgeFrame& f, int j, double c, double s) {
  const int n = lastVertex(f);
  if (!(c > 0.0)) return {ExitKind::kNoWedge, 0};
  const int k = firstAbove(f, j + 1, c, s);
  if (k > n) return {ExitKind::kNoWedge, 0};
  return {ExitKind::kOnGround, firstAtOrBelow(f, k + 1, c, s) - 1};
}

ExitPlace findExit(const WedgeFrame& f, double c, double s) {
  int j = 0;
  if (f.xTop > 0.0) {
    const PlanePoint<double> top = loweredVertex(f, 0);
    if (top.x * s >= top.y * c) return {ExitKind::kAtWallTop, 0};
  } else {
    j = f.lastOverHeel;
    if (f.groundOverHeel - f.crackDepth <= 0.0) return exitBeyondCrackedHeel(f, j, c, s);
    // Leftward, toward T: the plane crosses segment j when it passes at
    // or above the segment's left end.
    if (c < 0.0) return {ExitKind::kOnGround, lastAtOrAbove(f, j, c, s)};
    if (c == 0.0) return {ExitKind::kOnGround, j};
  }
  // Rightward: the plane crosses segment j when it passes at or above the
  // segment's right end; the level beyond the last vertex it always meets.
  return {ExitKind::kOnGround, firstAtOrBelow(f, j + 1, c, s) - 1};
}

template <class T>
TrialForces<T> evaluateTrial(const WedgeFrame& f, const ExitPlace& place, T c, T s,
                             double reference) {
  const int n = lastVertex(f);
  switch (place.kind) {
    case ExitKind::kOnGround: {
      const int j = place.segment;
      PlanePoint<T> exit;
      if (j == n) {
        const double level = f.ground[n].y - f.crackDepth;
        exit = {level * c / s, T(level)};
      } else {
        const PlanePoint<double> a = loweredVertex(f, j), b = loweredVertex(f, j + 1);
        const double ex = b.x - a.x, ey = b.y - a.y;
        const T r = (a.x * ey - a.y * ex) / (c * ey - s * ex);
        exit = {r * c, r * s};
      }
      const T crack = f.crackDepth;
      return finish(f, exit, crack, PlanePoint<T>{exit.x, exit.y + f.crackDepth}, j, c, s, reference);
    }
    case ExitKind::kAtWallTop: {
      const PlanePoint<T> exit{T(f.xTop), f.xTop * s / c};
      const PlanePoint<T> top{T(f.ground[0].x), T(f.ground[0].y)};
      return finish(f, exit, f.height - exit.y, top, 0, c, s, reference);
    }
    case ExitKind::kNoWedge:
      break;
  }
  const T none(NAN);
  return {none, none, none, none, none, none, none, none, none, {none, none}, {}, NAN};
}

template TrialForces<double> evaluateTrial(const WedgeFrame&, const ExitPlace&, double, double,
                                           double);
template TrialForces<Dual> evaluateTrial(const WedgeFrame&, const ExitPlace&, Dual, Dual, double);

TrialForces<double> evaluateTrialThrough(const WedgeFrame& f, const ExitPlace& place,
                                         PlanePoint<double> exit, double reference) {
  const double length = std::hypot(exit.x, exit.y);
  const double c = exit.x / length, s = exit.y / length;
  return finish(f, exit, f.crackDepth, PlanePoint<double>{exit.x, exit.y + f.crackDepth},
                place.segment, c, s, reference);
}

double backWaterWithoutWedge(const WedgeFrame& f) {
  if (!(f.hasWater && f.crackFilled)) return f.wallWater;
  return wallWaterForce(f.height, f.height, f.batterDeg, f.gammaW);
}

std::vector<PlanePoint<double>> wedgeOutline(const WedgeFrame& f, const ExitPlace& place,
                                        PlanePoint<double> exit) {
  std::vector<PlanePoint<double>> polygon;
  switch (place.kind) {
    case ExitKind::kOnGround:
      traceOutline(f, exit, PlanePoint<double>{exit.x, exit.y + f.crackDepth}, place.segment,
                   &polygon);
      break;
    case ExitKind::kAtWallTop:
      traceOutline(f, exit, f.ground[0], 0, &polygon);
      break;
    case ExitKind::kNoWedge:
      break;
  }
  return polygon;
}

WeightCentroid weightCentroid(const WedgeFrame& f, const std::vector<PlanePoint<double>>& outline) {
  // The outline runs clockwise: its signed area and moments are negative.
  AreaMoments dry = areaMoments(outline), wet;
  if (!f.levels.empty()) {
    AreaMoments m = dry;
    m.area *= f.gammaTop;
    m.mx *= f.gammaTop;
    m.my *= f.gammaTop;
    for (const WedgeFrame::WeightLevel& l : f.levels) {
      const AreaMoments below = areaMoments(clipAtLevel(outline, l.level, true));
      m.area += l.jump * below.area;
      m.mx += l.jump * below.mx;
      m.my += l.jump * below.my;
    }
    return {{m.mx / m.area, m.my / m.area}, -m.area};
  }
  if (f.hasWater) {
    dry = areaMoments(clipAtLevel(outline, f.waterLevel, false));
    wet = areaMoments(clipAtLevel(outline, f.waterLevel, true));
  }
  const double weight = -(f.gamma * dry.area + f.gammaSat * wet.area);
  const double mx = -(f.gamma * dry.mx + f.gammaSat * wet.mx);
  const double my = -(f.gamma * dry.my + f.gammaSat * wet.my);
  return {{mx / weight, my / weight}, weight};
}

double groundHeightAt(const WedgeFrame& f, double x) {
  const int n = static_cast<int>(f.ground.size()) - 1;
  const int k = lastVertexAtOrBefore(f, x);
  double y = f.ground[n].y;
  if (k < n) {
    const PlanePoint<double>& a = f.ground[k];
    const PlanePoint<double>& b = f.ground[k + 1];
    y = a.y + (x - a.x) * ((b.y - a.y) / (b.x - a.x));
  }
  return y;
}

std::array<PlanePoint<double>, kForceKinds> forcePoints(const WedgeFrame& f,
                                                        const ExitPlace& place,
                                                        const TrialForces<double>& t) {
  std::array<PlanePoint<double>, kForceKinds> at;
  at.fill({NAN, NAN});
  const auto acts = [&](ForceKind k) {
    const PlanePoint<double>& F = t.list[k];
    return F.x != 0.0 || F.y != 0.0;
  };
  const auto set = [&](ForceKind k, PlanePoint<double> p) {
    if (acts(k)) at[static_cast<std::size_t>(k)] = p;
  };
  set(ForceKind::kWeight, weightCentroid(f, wedgeOutline(f, place, t.exit)).at);
  double moment = 0.0;
  const double load = surfaceLoad(f.loads, f.xTop, t.exit.x, t.reference, &moment);
  if (load != 0.0) {
    const double x = moment / load;
    set(ForceKind::kSurfaceLoads, {x, groundHeightAt(f, x)});
  }
  set(ForceKind::kCohesion, {0.5 * t.exit.x, 0.5 * t.exit.y});
  const double sinOmega = f.forces.sinOmega, cosOmega = f.forces.cosOmega;
  const double halfBack = 0.5 * f.wallLength;
  set(ForceKind::kAdhesion, {-(halfBack * sinOmega), halfBack * cosOmega});
  // The pore pressure falls linearly along the plane from gammaW * level at
  // the heel; past the table's level it is 0.
  if (f.hasWater && f.waterLevel > 0.0 && t.L > 0.0) {
    double along;  // from the heel, as a fraction of the plane's length
    const double level = f.waterLevel, yEnd = t.exit.y;
    if (yEnd <= level) {
      along = (0.5 * level - yEnd / 3.0) / (level - 0.5 * yEnd);
    } else {
      along = (level / yEnd) / 3.0;
    }
    set(ForceKind::kPoreForce, {along * t.exit.x, along * t.exit.y});
  }
  const double wet = std::min(f.waterLevel, f.height) / 3.0;
  set(ForceKind::kBackWater, {-(wet * sinOmega / cosOmega), wet});
  set(ForceKind::kCrackWater, {t.exit.x, t.exit.y + t.crack / 3.0});
  return at;
}
