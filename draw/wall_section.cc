#include "draw/wall_section.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/angles.h"

namespace {

// What the drawing must reach to the right: this many wall heights, or
// this much beyond the plane's upper end, whichever is farther.
constexpr double kReachHeights = 2.5;
constexpr double kReachBeyondPlane = 1.3;

// Proportions of the drawing, as fractions of the larger side of what it
// must show.
constexpr double kLevelBeyond = 0.15;   // ground drawn past the last thing shown
constexpr double kArrowLength = 0.06;   // distributed loads
constexpr double kArrowSpacing = 0.045;
constexpr double kLineLoadLength = 0.14;
constexpr double kThrustLength = 0.22;
constexpr double kInertiaLength = 0.14;
constexpr double kWaterForceLength = 0.12;
constexpr double kHatchLength = 0.025;  // the strokes on the wall's side of the back
constexpr double kHatchSpacing = 0.03;
// Loads over the same ground stand in at most this many layers; more
// share the top one.
constexpr int kMostLayers = 6;
constexpr double kLayerStep = 1.25;  // of a distributed load's arrow
constexpr double kPressureGap = 0.05;    // between the wall and the diagram's base
constexpr double kPressureWidth = 0.28;  // of the largest pressure
constexpr double kMargin = 0.04;
constexpr double kAtRestBackfill = 1.0;  // wall heights
constexpr double kPoleReach = 1.5;       // of the larger side of the rest

Point toPoint(const PlanePoint<double>& p) { return {p.x, p.y}; }

}  // namespace

double groundHeightAt(const GeneralSection& s, double x) {
  const double xTop = topOfBackX(s);
  double ax = xTop, ay = s.height;
  for (const GroundPoint& p : s.ground) {
    if (x <= p.x) {
      if (x <= ax) return ay;
      return ay + (x - ax) * ((p.y - ay) / (p.x - ax));
    }
    ax = p.x;
    ay = p.y;
  }
  return ay;
}

WallSection buildWallSection(const GeneralSection& s, const WallSolution& w,
                             const WallSolveTrace& trace) {
  WallSection d;
  const double H = s.height;
  const double tanOmega = std::tan(s.batterDeg * kRadiansPerDegree);
  d.top = {-(H * tanOmega), H};
  d.hasWedge = !w.unbounded && trace.wedge.size() >= 3;

  // What must show: the back, the wedge, the loads and ground points
  // within reach.
  Extent core;
  core.add(d.heel);
  core.add(d.top);
  double reach = kReachHeights * H;
  if (d.hasWedge) {
    for (const PlanePoint<double>& p : trace.wedge) d.wedge.push_back(toPoint(p));
    d.planeEnd = d.wedge.back();
    for (Point p : d.wedge) core.add(p);
    reach = std::max(reach, kReachBeyondPlane * d.planeEnd.x);
  }
  d.hasSpiral = !w.unbounded && w.logSpiralGoverns && trace.logSpiral.size() >= 2;
  if (d.hasSpiral) {
    for (const PlanePoint<double>& p : trace.logSpiral) d.spiral.push_back(toPoint(p));
    for (Point p : d.spiral) core.add(p);
    reach = std::max(reach, kReachBeyondPlane * d.spiral.back().x);
    d.spiralPole = toPoint(trace.logSpiralPole);
  }
  for (const GroundPoint& p : s.ground) {
    if (p.x <= reach) core.add({p.x, p.y});
  }
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindInfo& kind = kLoadKindInfo[k];
    for (const LoadValues& l : s.loads[k]) {
      for (std::size_t i = 0; i < kind.fieldCount; ++i) {
        const double x = l[i];
        if (kind.fields[i].position && x <= reach && std::isfinite(x)) {
          core.add({x, groundHeightAt(s, x)});
        }
      }
    }
  }
  core.add({0.0, H});
  // A wall at rest has nothing behind it to reach for: the backfill is
  // drawn a wall height wide, room for the loads and their labels.
  if (w.atRest) core.add({kAtRestBackfill * H, H});
  // The spiral's pole is drawn where it lies near enough not to shrink the
  // wall; else a note says where it is.
  if (d.hasSpiral && isFinite(d.spiralPole)) {
    const double side = std::max(core.x1 - core.x0, core.y1 - core.y0);
    if (std::hypot(d.spiralPole.x, d.spiralPole.y) <= kPoleReach * side) core.add(d.spiralPole);
  }
  const double size = std::max({core.x1 - core.x0, core.y1 - core.y0, 1e-9});
  const double right = core.x1 + kLevelBeyond * size;
  d.arrowLength = kArrowLength * size;

  // The ground, to the break or the level end.
  d.ground.push_back(d.top);
  for (const GroundPoint& p : s.ground) {
    if (p.x < right) {
      d.ground.push_back({p.x, p.y});
    } else {
      ++d.pointsBeyond;
      d.farPoint = {p.x, p.y};
    }
  }
  d.broken = d.pointsBeyond > 0;
  d.ground.push_back({right, groundHeightAt(s, right)});

  // The back, hatched on the wall's side.
  const double hatch = kHatchLength * size;
  {
    const double length = std::hypot(d.top.x, d.top.y);
    const int n = std::max(2, static_cast<int>(std::floor(length / (kHatchSpacing * size))));
    for (int i = 0; i <= n; ++i) {
      const Point at{d.top.x * i / n, d.top.y * i / n};
      d.backHatch.push_back({at, {at.x - hatch * std::cos(std::numbers::pi / 4),
                                  at.y - hatch * std::sin(std::numbers::pi / 4)}});
    }
  }

  // Distributed loads, each arrow standing on the ground: the surcharge
  // in the lowest layer, each other load in the lowest layer where it
  // overlaps no load already placed. A load whose intensity varies from
  // qFrom at `from` to qTo at `to` has arrows in proportion.
  std::vector<std::vector<std::pair<double, double>>> spans;  // per layer
  const auto layerFor = [&](double from, double to) {
    const double margin = 0.5 * kArrowSpacing * size;
    for (int layer = 0; layer < kMostLayers; ++layer) {
      if (layer == static_cast<int>(spans.size())) spans.emplace_back();
      bool free = true;
      for (const auto& [a, b] : spans[layer]) {
        free = free && (to + margin < a || from - margin > b);
      }
      if (free || layer == kMostLayers - 1) {
        spans[layer].push_back({from, to});
        return layer;
      }
    }
    return kMostLayers - 1;
  };
  const auto row = [&](double from, double to, double qFrom, double qTo) {
    LoadRow r;
    const double spanFrom = from, span = to - from, largest = std::max(qFrom, qTo);
    from = std::max(from, d.top.x);
    to = std::min(to, right);
    r.layer = layerFor(from, to);
    d.layers = std::max(d.layers, r.layer + 1);
    const double spacing = kArrowSpacing * size;
    const int n = std::max(2, static_cast<int>(std::floor((to - from) / spacing)) + 1);
    // The inner arrows of a higher layer stand between those below it.
    const double stagger = (r.layer % 3) / 3.0;
    for (int i = 0; i < n; ++i) {
      double x = from + (to - from) * i / (n - 1);
      if (i > 0 && i + 1 < n) x += stagger * (to - from) / (n - 1);
      const double ground = groundHeightAt(s, x);
      const double length =
          qFrom == qTo || !(span > 0.0) ? d.arrowLength
                       : d.arrowLength * ((qFrom + (qTo - qFrom) * ((x - spanFrom) / span)) / largest);
      r.arrows.push_back(
          {{x, ground + r.layer * kLayerStep * d.arrowLength + length}, {x, ground}});
    }
    return r;
  };
  if (s.surcharge != 0.0) {
    LoadRow r = row(d.top.x, right, s.surcharge, s.surcharge);
    r.isSurcharge = true;
    d.rows.push_back(r);
  }
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindInfo& kind = kLoadKindInfo[k];
    if (kind.shape != LoadShape::kDistributed) continue;
    for (std::size_t i = 0; i < s.loads[k].size(); ++i) {
      const LoadValues& l = s.loads[k][i];
      const double from = l[kind.from], to = l[kind.to];
      if (!(from < right) || !(to > d.top.x) || (l[kind.qFrom] == 0.0 && l[kind.qTo] == 0.0)) {
        continue;
      }
      LoadRow r = row(from, to, l[kind.qFrom], l[kind.qTo]);
      r.kind = static_cast<LoadKindId>(k);
      r.index = static_cast<int>(i) + 1;
      d.rows.push_back(r);
    }
  }
  // A point load stands on the ground and reaches above the distributed
  // loads over it.
  for (std::size_t k = 0; k < kLoadKindCount; ++k) {
    const LoadKindInfo& kind = kLoadKindInfo[k];
    if (kind.shape != LoadShape::kPoint) continue;
    for (std::size_t i = 0; i < s.loads[k].size(); ++i) {
      const double x = s.loads[k][i][kind.from];
      if (!(x < right) || x < d.top.x) continue;
      const double y = groundHeightAt(s, x);
      double above = 0.0;
      for (const LoadRow& r : d.rows) {
        if (r.arrows.front().head.x <= x && x <= r.arrows.back().head.x) {
          above = std::max(above, (r.layer * kLayerStep + 1.0) * d.arrowLength);
        }
      }
      const double length = std::max(kLineLoadLength * size, above + 0.5 * d.arrowLength);
      d.points.push_back({{{x, y + length}, {x, y}},
                          static_cast<LoadKindId>(k),
                          static_cast<int>(i) + 1});
    }
  }

  if (s.hasWater) {
    d.hasWater = true;
    const double level = s.water.level;
    d.waterFrom = {-(std::min(level, H) * tanOmega), level};
    d.waterTo = {right, level};
    // A wall at rest has no wedge to place its forces: the water's pressure
    // on the back rises from the table to the heel, so Uw acts a third of
    // the way up.
    const double wetHeight = std::min(level, H) / 3.0;
    const Point head =
        w.atRest ? Point{-(wetHeight * tanOmega), wetHeight}
                 : toPoint(trace.forcesAt[static_cast<std::size_t>(ForceKind::kBackWater)]);
    if (w.Uwall > 0.0 && isFinite(head)) {
      const double o = s.batterDeg * kRadiansPerDegree, l = kWaterForceLength * size;
      d.waterForce = {{head.x + l * std::cos(o), head.y + l * std::sin(o)}, head};
    }
  }

  if (d.hasWedge) {
    const std::size_t n = d.wedge.size();
    d.hasCrack = w.crackDepth > 0.0;
    if (d.hasCrack) {
      d.crackFoot = d.wedge[n - 1];
      d.crackTop = d.wedge[n - 2];
    }
    if (s.kh != 0.0 && isFinite(toPoint(trace.weightAt()))) {
      const Point at = toPoint(trace.weightAt());
      d.hasInertia = true;
      const double l = kInertiaLength * size * (s.kh > 0 ? 1.0 : -1.0);
      d.inertia = {at, {at.x - l, at.y}};
    }
  }
  if (d.hasSpiral) {
    // The soil the spiral pushes up: from the heel up the back, along the
    // ground to where the surface meets it, and back down the surface.
    const Point end = d.spiral.back();
    d.spiralMass = {d.heel, d.top};
    for (const GroundPoint& p : s.ground) {
      if (p.x < end.x) d.spiralMass.push_back({p.x, p.y});
    }
    for (auto p = d.spiral.rbegin(); p != d.spiral.rend(); ++p) d.spiralMass.push_back(*p);
  }
  const bool passive = s.pressure == EarthPressure::kPassive;
  d.hasThrust = (d.hasWedge || d.hasSpiral || w.atRest) && std::isfinite(w.ybar);
  if (d.hasThrust) {
    const Point head{-(w.ybar * tanOmega), w.ybar};
    d.thrustIsResultant = w.Uwall != 0.0;
    // The angle below the horizontal (active) or above it (passive, PAV
    // counted upward), along which the arrow comes in from the soil's side.
    const double a = d.thrustIsResultant ? std::atan2(w.PAV, w.PAH)
                     : passive           ? (s.deltaDeg - s.batterDeg) * kRadiansPerDegree
                                         : (s.batterDeg + s.deltaDeg) * kRadiansPerDegree;
    const double l = kThrustLength * size, rise = passive ? -1.0 : 1.0;
    d.thrust = {{head.x + l * std::cos(a), head.y + rise * (l * std::sin(a))}, head};
  }
  if (d.hasWedge || w.atRest) {
    d.pressure = pressureDiagram(trace.pressure, H, w.PAH);
  } else if (d.hasSpiral) {
    // The spiral's thrust on the top s of the back is the whole one scaled
    // by (s / H)^2: the pressure is triangular (engine/log_spiral.h).
    std::vector<ThrustSample> samples;
    constexpr int kSpiralSamples = 32;
    for (int i = 1; i <= kSpiralSamples; ++i) {
      const double f = static_cast<double>(i) / kSpiralSamples;
      samples.push_back({H * f, w.PAH * (f * f)});
    }
    d.pressure = pressureDiagram(samples, H, w.PAH);
  }

  Extent all = core;
  for (Point p : d.ground) all.add(p);
  for (const LoadArrow& a : d.backHatch) all.add(a.head);
  for (const LoadRow& r : d.rows) {
    for (const LoadArrow& a : r.arrows) all.add(a.tail);
  }
  for (const PointLoadArrow& p : d.points) all.add(p.arrow.tail);
  for (const LoadArrow& a : {d.thrust, d.inertia, d.waterForce}) {
    all.add(a.tail);
    all.add(a.head);
  }
  if (!d.pressure.steps.empty()) {
    d.pressureScale = d.pressure.pMax > 0 ? kPressureWidth * size / d.pressure.pMax : 0.0;
    // A negative pressure (tension under cohesion) is set off to the right
    // of the base: the base stands far enough left that it stays clear of
    // the wall.
    d.pressureBase = std::min(d.top.x, 0.0) - hatch - kPressureGap * size +
                     d.pressure.pMin * d.pressureScale;
    d.pressureOutline = pressureOutline(d.pressure, H, d.pressureBase, d.pressureScale);
    d.pressureLeft = d.pressureBase;
    for (Point p : d.pressureOutline) d.pressureLeft = std::min(d.pressureLeft, p.x);
    for (Point p : d.pressureOutline) all.add(p);
    d.ybarMark = {d.pressureBase, w.ybar};
  }
  d.extent = padded(all, kMargin, 1e-6);
  d.poleShown = d.hasSpiral && isFinite(d.spiralPole) && d.extent.x0 <= d.spiralPole.x &&
                d.spiralPole.x <= d.extent.x1 && d.extent.y0 <= d.spiralPole.y &&
                d.spiralPole.y <= d.extent.y1;
  return d;
}
