/*
 * Checks a problem's input, builds a general section from it and reports the largest wall thrust
 * over planes through the heel. pawedgeSection rejects any value out of range and fills the
 * section with one ground point at G and a strip load of WSC from G onward. maxThrustWedge calls
 * it, then maximumThrust on a frame with full height and no crack. It projects P horizontally by
 * cos DELTA and takes the thrust's height from thrustHeight to form the overturning moment.
 */
#include "analysis/max_thrust_wedge.h"

#include <numbers>

#include "analysis/thrust_height.h"
#include "analysis/thrust_maximum.h"
#include "analysis/trial_wedge.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Writes the reason and returns false, so each check is a single return; err must not be null.
bool refuse(std::string* err, const char* why) {
  *err = why;
  return false;
}

}  // namespace

bool pawedgeSection(const ProblemInput& in, double deltaDeg, GeneralSection* s,
                    std::string* err) {
  // Any NaN or infinity among the seven values is refused here, before any range test.
  for (const double v : {in.YC, in.XG, in.YG, in.GAMMA, in.PHI, in.WSC, deltaDeg}) {
    if (!std::isfinite(v)) return refuse(err, "a value of the section is not finite");
  }
  if (!(in.YC > 0.0)) return refuse(err, "YC is not above the heel");
  if (!(in.GAMMA > 0.0)) return refuse(err, "GAMMA is not above 0");
  if (!(in.PHI >= 0.0 && in.PHI < 90.0)) return refuse(err, "PHI is not in [0, 90)");
  if (!(in.WSC >= 0.0)) return refuse(err, "WSC is below 0");
  if (!(std::fabs(deltaDeg) < 90.0)) return refuse(err, "the thrust's angle is not below 90");
  if (!(in.PHI + deltaDeg > -90.0)) {
    return refuse(err, "the thrust's angle turns it so that no plane can carry it");
  }
  *s = GeneralSection{};
  s->height = in.YC;
  // With XG 0 or less the section keeps no ground points; that is accepted only when YG equals YC,
  // e.g. XG 0, YG 15, YC 15, which means level ground from the wall's top.
  if (in.XG > 0.0) {
    if (!(in.YG > 0.0)) return refuse(err, "YG is not above the heel");
    s->ground = {{in.XG, in.YG}};
  } else if (in.YG != in.YC) {
    return refuse(err, "G lies at or behind the wall's back, away from its top");
  }
  s->gamma = in.GAMMA;
  s->phiDeg = in.PHI;
  s->deltaDeg = deltaDeg;
  // The strip is added even when WSC is 0 and then carries no load.
  s->strips = {{in.XG, INFINITY, in.WSC}};
  return true;
}

MaxThrust maxThrustWedge(const ProblemInput& in, double deltaDeg) {
  MaxThrust m;
  GeneralSection s;
  std::string unused;
  if (!pawedgeSection(in, deltaDeg, &s, &unused)) return m;
  // No crack, no water and no seismic coefficients: the static maximum of
  // the wall itself, and its height, as pawedge-solve computes them.
  const ThrustMaximum t = maximumThrust(makeWedgeFrame(s, s.height, 0.0), nullptr);
  if (t.unbounded) {
    m.unbounded = true;
    m.PAH = INFINITY;
    return m;
  }
  // For example, P 10 with DELTA 20 degrees gives PAH = 10 × cos 20 ≈ 9.397.
  m.PAH = t.P * std::cos(deltaDeg * kRadiansPerDegree);
  m.planeDeg = t.rhoDeg;
  // The height comes from the horizontal thrust with crack depth 0, and MOT is that height times
  // PAH.
  m.ybar = thrustHeight(s, 0.0, m.PAH, nullptr).ybar;
  m.MOT = m.PAH * m.ybar;
  return m;
}
