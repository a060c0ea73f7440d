#include "engine/wall_solution.h"

#include <cmath>
#include <numbers>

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

WallSolution solveWall(const GeneralSection& s, WallSolveTrace* trace) {
  WallSolution w;
  w.crackDepth = sectionCrackDepth(s);
  w.psiDeg = seismicAngle(s.kh, s.kv);
  w.KAE_MO = s.pressure == EarthPressure::kPassive
                 ? mononobeOkabePassive(s.phiDeg, s.deltaDeg, s.batterDeg, firstSlopeDeg(s), s.kh,
                                        s.kv)
                 : mononobeOkabe(s.phiDeg, s.deltaDeg, s.batterDeg, firstSlopeDeg(s), s.kh, s.kv);

  GeneralSection still = s;
  still.kh = 0.0;
  still.kv = 0.0;
  const ThrustMaximum quiet = maximumThrust(makeWedgeFrame(still, s.height, w.crackDepth), nullptr);
  w.Pstatic = quiet.P;

  const WedgeFrame f = makeWedgeFrame(s, s.height, w.crackDepth);
  w.Uwall = f.wallWater;
  const ThrustMaximum m = maximumThrust(f, trace != nullptr ? &trace->search : nullptr);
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
  w.K = w.P / (0.5 * s.gamma * s.height * s.height);
  w.dPseismic = w.P - w.Pstatic;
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
