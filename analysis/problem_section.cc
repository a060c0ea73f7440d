#include "analysis/problem_section.h"

#include <cmath>

bool problemSection(const ProblemInput& in, double deltaDeg, GeneralSection* s) {
  for (double v : {in.YC, in.XG, in.YG, in.GAMMA, in.PHI, in.WSC, deltaDeg}) {
    if (!std::isfinite(v)) return false;
  }
  if (!(in.YC > 0) || !(in.GAMMA > 0) || !(in.PHI > 0 && in.PHI < 90) || !(in.XG >= 0) ||
      !(in.YG > 0) || !(in.WSC >= 0) || !(std::fabs(deltaDeg) < 90)) {
    return false;
  }
  *s = GeneralSection{};
  s->height = in.YC;
  // G at the top of the wall is level ground at YG from the wall on.
  if (in.XG > 0) s->ground = {{in.XG, in.YG}};
  else if (in.YG != in.YC) return false;
  s->gamma = in.GAMMA;
  s->phiDeg = in.PHI;
  s->deltaDeg = deltaDeg;
  if (in.WSC > 0) s->strips = {{in.XG, INFINITY, in.WSC}};
  return true;
}
