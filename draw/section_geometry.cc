#include "draw/section_geometry.h"

#include <algorithm>
#include <cmath>

#include "method/off_slope.h"

namespace {

// Proportions of the drawing, as fractions of the larger side of the
// section (origin, C, G, B and D).
constexpr double kLevelBeyond = 0.15;     // level surface drawn past the last point
constexpr double kArrowLength = 0.06;     // surcharge arrows
constexpr double kArrowSpacing = 0.05;
constexpr double kThrustLength = 0.22;    // thrust arrow
constexpr double kMargin = 0.04;
// A slope is broken off beyond this many wall heights, and this far
// beyond the farthest of the wedge's points, whichever is farther.
constexpr double kReachHeights = 2.5;
constexpr double kWallSide = 0.12;
constexpr double kReachBeyond = 1.3;

double largerSide(const Extent& e) {
  if (e.empty()) return 1.0;
  return std::max({e.x1 - e.x0, e.y1 - e.y0, 1.0});
}

}  // namespace

Point groundExit(const ProblemInput& in, double degrees) {
  // The same geometry as the maximum-thrust wedge's: pi/180, not the
  // search's DPR, since this draws that wedge.
  const double t = std::tan(degrees * M_PI / 180.0);
  // On C-G: x * t = YC + x * (YG - YC) / XG for 0 <= x <= XG.
  if (in.XG > 0) {
    const double slope = (in.YG - in.YC) / in.XG;
    if (t != slope) {
      const double x = in.YC / (t - slope);
      if (x >= 0 && x <= in.XG) return {x, x * t};
    }
  }
  // On the level surface at YG beyond G.
  if (t > 0) {
    const double x = in.YG / t;
    if (x >= in.XG) return {x, in.YG};
  }
  return {NAN, NAN};
}

Point rayExit(const Extent& e, double degrees) {
  const double dx = std::cos(degrees / DPR), dy = std::sin(degrees / DPR);
  double t = INFINITY;
  if (dx > 0) t = std::min(t, e.x1 / dx);
  if (dx < 0) t = std::min(t, e.x0 / dx);
  if (dy > 0) t = std::min(t, e.y1 / dy);
  if (dy < 0) t = std::min(t, e.y0 / dy);
  if (!std::isfinite(t)) return {NAN, NAN};
  return {t * dx, t * dy};
}

SectionGeometry buildSectionGeometry(const ProblemAnalysis& a) {
  const ProblemInput& in = a.input;
  SectionGeometry s;
  s.origin = {0.0, 0.0};
  s.C = {0.0, in.YC};
  s.G = {in.XG, in.YG};
  s.offSlope = isOffSlope(in);
  const double lengthCG = std::hypot(in.XG, in.YG - in.YC);
  s.slopeEnd = {lengthCG * std::cos(in.BETA / DPR), in.YC + lengthCG * std::sin(in.BETA / DPR)};

  if (a.outcome.converged) {
    const TrialWedge& t = a.outcome.converged->trial;
    s.hasWedge = true;
    s.geometryCase = t.geometryCase;
    s.B = {t.XB, t.YB};
    s.D = {t.XD, t.YD};
    if (t.geometryCase == 1) {
      s.wedge = {s.origin, s.C, s.G, s.B};
    } else {
      s.wedge = {s.origin, s.C, s.B};
    }
  }

  if (a.maxThrust) {
    s.maxPlaneExit = groundExit(in, a.maxThrust->planeDeg);
    s.hasMaxPlane = isFinite(s.maxPlaneExit);
  }

  Extent core;
  for (Point p : {s.origin, s.C, s.B, s.D}) core.add(p);
  if (s.hasMaxPlane) core.add(s.maxPlaneExit);
  const double reach =
      std::max(kReachHeights * std::fabs(in.YC), kReachBeyond * std::max(core.x1, 0.0));
  s.broken = std::isfinite(reach) && in.XG > reach && !s.offSlope;
  if (s.broken) {
    s.breakAt = {reach, in.YC + reach * ((in.YG - in.YC) / in.XG)};
    core.add(s.breakAt);
  } else {
    core.add(s.G);
  }
  const double size = largerSide(core);

  // The level surface runs at YG from G to past everything else.
  s.levelEnd = {std::max(core.x1, in.XG) + kLevelBeyond * size, in.YG};
  s.groundLine = s.broken ? std::vector<Point>{s.C, s.breakAt}
                          : std::vector<Point>{s.C, s.G, s.levelEnd};
  s.arrowLength = kArrowLength * size;
  if (!s.broken && std::isfinite(in.WSC) && in.WSC != 0.0 && isFinite(s.G) &&
      isFinite(s.levelEnd)) {
    const double spacing = kArrowSpacing * size;
    for (double x = in.XG + 0.5 * spacing; x < s.levelEnd.x; x += spacing) {
      s.surchargeHeads.push_back({x, in.YG});
    }
  }

  if (a.outcome.result) {
    const double ANGPA = a.outcome.result->ANGPA;
    const double length = kThrustLength * size;
    s.thrustHead = {0.0, in.YC / 3.0};
    s.thrustTail = {length * std::cos(ANGPA / DPR),
                    s.thrustHead.y + length * std::sin(ANGPA / DPR)};
    s.thirdMark = s.thrustHead;
    if (a.maxThrust && std::isfinite(a.maxThrust->ybar)) s.ybarMark = {0.0, a.maxThrust->ybar};
  }

  Extent all = core;
  if (s.offSlope) all.add(s.slopeEnd);
  if (!s.broken) {
    all.add(s.levelEnd);
    all.add({s.levelEnd.x, in.YG + s.arrowLength});
  }
  all.add(s.thrustTail);
  // Room left of the wall for the names of the heights marked on it.
  all.add({-kWallSide * size, 0.0});
  s.phiEnd = rayExit(all, in.PHI);
  s.extent = padded(all, kMargin, 1.0);
  return s;
}
