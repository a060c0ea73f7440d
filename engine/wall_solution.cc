#include "engine/wall_solution.h"

#include <cmath>
#include <numbers>

#include "engine/at_rest.h"
#include "engine/mononobe_okabe.h"
#include "engine/trial_wedge.h"

namespace {
// PAH within this fraction of the forces on the critical wedge (and the
// water on the back) is zero to rounding.
constexpr double kZeroThrust = 1e-12;
}  // namespace

double firstSlopeDeg(const GeneralSection& s) {
  if (s.ground.empty()) return 0.0;
  const double xTop = topOfBackX(s);
  return degrees(std::atan2(s.ground[0].y - s.height, s.ground[0].x - xTop));
}

namespace {

// The thrust of the section as it stands: P and everything that follows
// from it, its critical wedge's exit in *exit; the seismic parts are the
// caller's.
WallSolution thrustOf(const GeneralSection& s, WallSolveTrace* trace, ExitPlace* exit) {
  WallSolution w;
  w.crackDepth = sectionCrackDepth(s);
  const WedgeFrame f = makeWedgeFrame(s, s.height, w.crackDepth);
  w.Uwall = f.wallWater;
  const ThrustMaximum m = maximumThrust(f, trace != nullptr ? &trace->search : nullptr);
  *exit = m.exit;
  if (m.unbounded) {
    w.unbounded = true;
    return w;
  }
  w.noWedge = m.noWedge;
  if (m.noWedge) w.Uwall = backWaterWithoutWedge(f);
  // A thrust within rounding of zero is zero, whatever its sign.
  const double scale = m.noWedge ? 0.0 : forceSize(m.forces.list);
  w.P = std::fabs(m.P) <= kZeroThrust * scale ? 0.0 : m.P;
  const BackThrust back = thrustOnBack(f.forces, w.P, w.Uwall);
  w.PAH = back.horizontal;
  w.PAV = back.vertical;
  const double waterH = thrustOnBack(f.forces, 0.0, w.Uwall).horizontal;
  w.planeDeg = m.rhoDeg;
  w.planeAt = m.at;
  w.W = m.forces.W;
  w.Q = m.forces.Q;
  w.U = m.forces.U;
  w.K = w.P / (0.5 * s.gamma * s.height * s.height * (1.0 - s.kv));
  if (trace != nullptr && !m.noWedge) {
    trace->wedge = wedgeOutline(f, m.exit, m.forces.exit);
    trace->forces = m.forces.list;
    trace->forcesAt = forcePoints(f, m.exit, m.forces);
  }
  // No line of action: a thrust of zero, or a soil thrust below zero (the
  // section needs no support, and the soil does not pull on the back).
  if (!(std::fabs(w.PAH) > kZeroThrust * (scale + std::fabs(waterH))) || w.P < 0.0) {
    w.noLineOfAction = true;
    return w;
  }
  const ThrustHeight h =
      thrustHeight(s, w.crackDepth, w.PAH, trace != nullptr ? &trace->pressure : nullptr);
  w.ybar = h.ybar;
  w.ybarError = h.error / std::fabs(w.PAH);
  w.MOT = w.PAH * w.ybar;
  return w;
}

// The elastic loads' pressure added to the soil's: PAH and MOT take their
// resultant and moment, and where the soil alone has no line of action
// for want of any thrust (not for a thrust below zero) theirs is the line.
void addElasticLoads(const GeneralSection& s, WallSolution* w) {
  if (s.elasticLoads.empty()) return;
  const ElasticThrust e = elasticThrust(s.elasticLoads, s.height);
  w->Pelastic = e.P;
  w->ybarElastic = e.P > 0.0 ? e.M / e.P : NAN;
  if (w->unbounded || !(e.P > 0.0)) return;
  if (w->noLineOfAction && !(w->P < 0.0)) {
    w->noLineOfAction = false;
    w->MOT = 0.0;
    w->ybarError = 0.0;
  }
  const double soilPAH = w->PAH;
  w->PAH = w->PAH + e.P;
  if (w->noLineOfAction) return;
  w->MOT = w->MOT + e.M;
  w->ybar = w->MOT / w->PAH;
  w->ybarError = w->ybarError * std::fabs(soilPAH / w->PAH);
}

// The same for a layered soil (engine/layered_thrust.h).
WallSolution layeredThrustOf(const GeneralSection& s, WallSolveTrace* trace, ExitPlace* exit) {
  WallSolution w;
  const LayeredThrust t =
      layeredThrust(s, true, trace != nullptr ? &trace->search : nullptr,
                    trace != nullptr ? &trace->pressure : nullptr);
  const ThrustMaximum& m = t.critical;
  *exit = m.exit;
  w.layers = t.layers;
  w.crackDepth = t.layers.back().crackDepth;
  w.Uwall = t.Uwall;
  if (t.unbounded) {
    w.unbounded = true;
    return w;
  }
  w.noWedge = m.noWedge;
  const double scale = m.noWedge ? 0.0 : forceSize(m.forces.list);
  w.P = std::fabs(t.P) <= kZeroThrust * scale ? 0.0 : t.P;
  w.PAH = t.PAH;
  w.PAV = t.PAV;
  const double waterH = thrustOnBack(t.frame.forces, 0.0, w.Uwall).horizontal;
  w.planeDeg = m.rhoDeg;
  w.planeAt = m.at;
  w.W = m.forces.W;
  w.Q = m.forces.Q;
  w.U = m.forces.U;
  double overburden = 0.0;
  for (std::size_t i = 0; i < t.layers.size(); ++i) {
    overburden += s.layers[i].gamma * (t.layers[i].bottom - t.layers[i].top);
  }
  w.K = w.P / (0.5 * overburden * s.height * (1.0 - s.kv));
  if (trace != nullptr && !m.noWedge) {
    trace->wedge = wedgeOutline(t.frame, m.exit, m.forces.exit);
    trace->forces = m.forces.list;
    trace->forcesAt = forcePoints(t.frame, m.exit, m.forces);
  }
  if (w.P < 0.0 || !(std::fabs(w.PAH) > kZeroThrust * (scale + std::fabs(waterH)))) {
    w.noLineOfAction = true;
    return w;
  }
  w.MOT = t.M;
  w.ybar = t.M / w.PAH;
  w.ybarError = t.error / std::fabs(w.PAH);
  return w;
}

// The thrust of the section, of one soil or layered.
WallSolution anyThrustOf(const GeneralSection& s, WallSolveTrace* trace, ExitPlace* exit) {
  return s.layers.empty() ? thrustOf(s, trace, exit) : layeredThrustOf(s, trace, exit);
}

// Mononobe-Okabe's wedge is a triangle under one planar ground: the ground
// is level, or one slope from T (its one point, level beyond) that the
// critical plane leaves by (an unbounded thrust grows on that slope too).
bool mononobeOkabeApplies(const GeneralSection& s, const WallSolution& w, const ExitPlace& exit) {
  bool loads = false;
  for (const std::vector<LoadValues>& kind : s.loads) loads = loads || !kind.empty();
  loads = loads || !s.elasticLoads.empty();
  if (s.hasWater || s.cohesion != 0.0 || s.adhesion != 0.0 || loads || !s.layers.empty()) {
    return false;
  }
  if (s.ground.size() > 1) return false;
  if (s.ground.empty() || w.unbounded) return true;
  const bool throughThePoint = w.planeAt == PlaneAt{PlaneSite::kGround, 1};
  return throughThePoint || (exit.kind == ExitKind::kOnGround && exit.segment == 0);
}

// The thrust of a wall that cannot move. Precondition: checkAtRest.
WallSolution atRestSolution(const GeneralSection& s, WallSolveTrace* trace) {
  const AtRestThrust t = atRestThrust(s, s.ocr);
  WallSolution w;
  w.atRest = true;
  w.Uwall = s.hasWater ? wallWaterForce(s.water.level, s.height, 0.0, s.water.gammaW) : 0.0;
  w.PAH = t.PAH;
  w.P = t.PAH - w.Uwall;
  w.PAV = 0.0;
  w.ybar = t.ybar;
  w.MOT = t.M;
  w.K = t.K0;
  w.Pstatic = w.P;
  w.dPseismic = 0.0;
  addElasticLoads(s, &w);  // beside K0's pressure
  w.ybarStatic = w.ybar;
  if (trace != nullptr) {
    // PAH(s) of the top s of the back: p is linear between T, the water
    // table and the heel, so its integral is exact at any depth.
    const auto pressure = [&](double z) {
      if (!t.hasWaterTable || z <= t.waterDepth) {
        const double end = t.hasWaterTable ? t.waterDepth : s.height;
        const double pEnd = t.hasWaterTable ? t.pWater : t.pHeel;
        return t.pTop + (pEnd - t.pTop) * (z / end);
      }
      return t.pWater + (t.pHeel - t.pWater) * ((z - t.waterDepth) / (s.height - t.waterDepth));
    };
    constexpr int kSamples = 64;
    double above = 0.0, previousDepth = 0.0, previousP = t.pTop;
    for (int i = 1; i <= kSamples; ++i) {
      const double depth = s.height * i / kSamples;
      // A sample at the table too, so that every piece is a trapezoid.
      if (t.hasWaterTable && previousDepth < t.waterDepth && depth > t.waterDepth) {
        above += 0.5 * (previousP + t.pWater) * (t.waterDepth - previousDepth);
        trace->pressure.push_back({t.waterDepth, above});
        previousDepth = t.waterDepth;
        previousP = t.pWater;
      }
      const double p = pressure(depth);
      above += 0.5 * (previousP + p) * (depth - previousDepth);
      trace->pressure.push_back({depth, above});
      previousDepth = depth;
      previousP = p;
    }
  }
  return w;
}

}  // namespace

WallSolution solveWall(const GeneralSection& s, WallSolveTrace* trace) {
  if (s.pressure == EarthPressure::kAtRest) return atRestSolution(s, trace);
  ExitPlace exit;
  WallSolution w = anyThrustOf(s, trace, &exit);
  w.psiDeg = seismicAngle(s.kh, s.kv);
  w.moApplies = mononobeOkabeApplies(s, w, exit);
  if (w.moApplies) {
    w.KAE_MO = s.pressure == EarthPressure::kPassive
                   ? mononobeOkabePassive(s.phiDeg, s.deltaDeg, s.batterDeg, firstSlopeDeg(s),
                                          s.kh, s.kv)
                   : mononobeOkabe(s.phiDeg, s.deltaDeg, s.batterDeg, firstSlopeDeg(s), s.kh,
                                   s.kv);
  }

  if (!w.unbounded && !w.atRest) w.Pplanar = w.P;
  // The spiral is of one soil.
  if (s.pressure == EarthPressure::kPassive && !w.unbounded && s.layers.empty()) {
    const LogSpiralPassive spiral = logSpiralPassive(s);
    w.spiral = spiral.verdict;
    if (spiral.defined()) w.PlogSpiral = spiral.P;
    // The spiral is defined only for dry, unloaded, static walls: no water
    // on the back, one triangular distribution.
    if (spiral.defined() && spiral.P < w.P) {
      w.logSpiralGoverns = true;
      w.P = spiral.P;
      const BackThrust back = thrustOnBack(makeWedgeFrame(s, s.height, 0.0).forces, w.P, 0.0);
      w.PAH = back.horizontal;
      w.PAV = back.vertical;
      w.planeDeg = NAN;
      w.planeAt = PlaneAt{};
      w.W = w.Q = w.U = NAN;
      w.K = spiral.KP;  // kv is 0 here
      w.ybar = spiral.ybar;
      w.MOT = back.horizontal * spiral.ybar;
      w.ybarError = 0.0;
      if (trace != nullptr) {
        trace->wedge.clear();
        trace->forces = {};
        trace->forcesAt = unplacedForces();
        trace->logSpiral = spiral.surface;
        trace->logSpiralPole = spiral.pole;
      }
    }
  }

  addElasticLoads(s, &w);  // beside the wedge's thrust
  const bool seismic = s.kh != 0.0 || s.kv != 0.0;
  WallSolution still = w;
  if (seismic) {
    GeneralSection quiet = s;
    quiet.kh = 0.0;
    quiet.kv = 0.0;
    ExitPlace ignored;
    still = anyThrustOf(quiet, nullptr, &ignored);
    addElasticLoads(s, &still);
  }
  w.Pstatic = still.P;
  w.ybarStatic = still.ybar;
  w.dPseismic = w.P - w.Pstatic;
  if (s.kv != 0.0) {
    GeneralSection other = s;
    other.kv = -s.kv;
    if (s.layers.empty()) {
      const ThrustMaximum m =
          maximumThrust(makeWedgeFrame(other, s.height, w.crackDepth), nullptr);
      if (!m.unbounded) w.PotherKv = m.P;
    } else {
      const LayeredThrust t = layeredThrust(other, false, nullptr, nullptr);
      if (!t.unbounded) w.PotherKv = t.P;
    }
  }
  if (!seismic || w.unbounded || w.noLineOfAction) return w;

  // The increment's part of PAH and of the moment; where the static wall
  // has no line of action (it needs no support) all of it.
  const double staticPAH = still.noLineOfAction ? 0.0 : still.PAH;
  const double staticMOT = still.noLineOfAction ? 0.0 : still.MOT;
  const double increment = w.PAH - staticPAH;
  if (!(std::fabs(increment) > kZeroThrust * std::fabs(w.PAH))) return w;
  if (std::isnan(s.seismicHeight)) {
    w.ybarSeismic = (w.MOT - staticMOT) / increment;
  } else {
    w.ybarSeismic = s.seismicHeight * s.height;
    w.MOT = staticMOT + increment * w.ybarSeismic;
    w.ybar = w.MOT / w.PAH;
    // Only the static part is integrated now.
    w.ybarError = still.noLineOfAction ? 0.0 : still.ybarError * std::fabs(staticPAH / w.PAH);
  }
  return w;
}
