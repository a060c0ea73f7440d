/*
 * Maps a problem's values onto the general trial-wedge section and takes the maximum-thrust wedge
 * from the engine. pawedgeSection builds and checks the section, renaming any section fault in the
 * problem's own terms. maxThrustWedge then uses that section to find the largest horizontal
 * thrust, its plane, its height and its moment.
 */
#include "review/max_thrust_wedge.h"


#include "engine/section_check.h"
#include "engine/thrust_height.h"
#include "engine/thrust_maximum.h"
#include "engine/trial_wedge.h"

namespace {

// A problem's names for the section's fields that it fills.
struct FieldName {
  const char* field;
  const char* problem;
};
constexpr FieldName kFieldNames[] = {
    {"height", "YC"},         {"ground[1]", "G"},      {"gamma", "GAMMA"},
    {"phi", "PHI"},           {"delta", "the thrust's angle (ANGPA)"},
    {"strip[1].from", "XG"},  {"strip[1].q", "WSC"},
};

Status refuse(const std::string& what, const std::string& why) {
  return Status::Failure(what, why);
}

}  // namespace

Status pawedgeSection(const ProblemInput& in, double deltaDeg, GeneralSection* s) {
  for (const double v : {in.YC, in.XG, in.YG, in.GAMMA, in.PHI, in.WSC, deltaDeg}) {
    if (!std::isfinite(v)) return refuse("the section", "has a value that is not finite");
  }
  *s = GeneralSection{};
  s->height = in.YC;
  // G is kept as a ground point only in front of the back. Behind it, only a G level with the top
  // is accepted, which gives level ground from C with no ground points.
  if (in.XG > 0.0) {
    s->ground = {{in.XG, in.YG}};
  } else if (in.YG != in.YC) {
    return refuse("G", "lies at or behind the wall's back, away from its top");
  }
  s->gamma = in.GAMMA;
  s->phiDeg = in.PHI;
  s->deltaDeg = deltaDeg;
  s->loads[kStripLoad] = {{in.XG, INFINITY, in.WSC}};
  const Status fault = checkSection(*s);
  if (fault.ok()) return fault;
  // A section check names a section field, and the table turns it into the problem's name; for
  // example, "gamma" becomes "GAMMA". A field not in the table keeps the check's own Status.
  for (const FieldName& name : kFieldNames) {
    if (fault.what() == name.field) return refuse(name.problem, fault.message());
  }
  return fault;
}

MaxThrust maxThrustWedge(const ProblemInput& in, double deltaDeg) {
  MaxThrust m;
  GeneralSection s;
  if (!pawedgeSection(in, deltaDeg, &s).ok()) return m;
  // No crack, no water and no seismic coefficients: the static maximum of
  // the wall itself, and its height, as pawedge-solve computes them.
  const WedgeFrame f = makeWedgeFrame(s, s.height, 0.0);
  const ThrustMaximum t = maximumThrust(f, nullptr);
  if (t.unbounded) {
    m.unbounded = true;
    m.PAH = INFINITY;
    return m;
  }
  m.PAH = thrustOnBack(f.forces, t.P, 0.0).horizontal;
  m.planeDeg = t.rhoDeg;
  m.ybar = thrustHeight(s, 0.0, m.PAH, nullptr).ybar;
  m.MOT = m.PAH * m.ybar;
  return m;
}
