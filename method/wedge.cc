#include "method/wedge.h"

#include <cmath>

namespace {

// Trigonometry of an angle given in degrees: the function takes the angle
// divided by DPR, the quotient rounded to double.
double tanDeg(double degrees) { return std::tan(degrees / DPR); }
double sinDeg(double degrees) { return std::sin(degrees / DPR); }
double cosDeg(double degrees) { return std::cos(degrees / DPR); }

// Which rule gives the angle of PA. The first test is written negated so
// that a NaN XLIM or XG takes rule 1; a NaN XB fails the second and takes
// rule 3.
ThrustAngleRule thrustAngleRule(const ProblemInput& in, double XB) {
  const double XLIM = (in.YA + in.YA) - in.XA;
  if (!(XLIM >= in.XG)) return ThrustAngleRule::kSlopePastXLIM;
  if (in.XG < XB) return ThrustAngleRule::kBOnLevel;
  return ThrustAngleRule::kBOnSlope;
}

}  // namespace

double computePSI(const ProblemInput& in) { return (90.0 - in.BETA) - in.PHI; }

ProblemTangents computeTangents(const ProblemInput& in, double PSI) {
  return ProblemTangents{tanDeg(in.BETA), tanDeg(PSI), tanDeg(in.PHI)};
}

TrialWedge evaluateTrial(const ProblemInput& in, double THETA, double PSI) {
  return evaluateTrial(in, THETA, computeTangents(in, PSI));
}

TrialWedge evaluateTrial(const ProblemInput& in, double THETA,
                         const ProblemTangents& tangents) {
  TrialWedge t;
  t.THETA = THETA;
  const double TT = tanDeg(in.PHI + THETA);

  // Case 1: B on the level surface at height YG; the wedge is origin-C-G-B
  // and carries the surcharge on G-B.
  t.YB = in.YG;
  t.XB = in.YG / TT;
  t.WACGB = (0.5 * in.GAMMA) * (t.XB * t.YB - in.XG * (in.YG - in.YC)) +
            in.WSC * (t.XB - in.XG);
  t.geometryCase = 1;

  // Case 2 unless B lies beyond G; an unordered comparison (NaN) lands here.
  if (!(in.XG < t.XB)) {
    t.geometryCase = 2;
    const double TB = tangents.TB;
    t.XB = in.YC / (TT - TB);
    t.YB = TB * t.XB + in.YC;
    const double XF = in.YC / ((1.0 / TT) + TT);  // foot of the perpendicular from C
    const double YF = TT * XF;
    const double LAB = std::sqrt(t.XB * t.XB + t.YB * t.YB);
    const double LCF = std::sqrt(XF * XF + (YF - in.YC) * (YF - in.YC));
    t.WACGB = ((0.5 * in.GAMMA) * LAB) * LCF;
  }

  // Both cases: D on the phi-line, E the foot of the perpendicular from B.
  const double TP = tangents.TP;
  const double TF = tangents.TF;
  const double YID = TP * t.XB + t.YB;
  t.XD = YID / (TP + TF);
  t.YD = YID - TP * t.XD;
  const double YIE = t.XB / TF + t.YB;
  const double XE = YIE / ((1.0 / TF) + TF);
  const double YE = YIE - XE / TF;
  const double LAD = std::sqrt(t.XD * t.XD + t.YD * t.YD);
  t.LBE = std::sqrt((t.XB - XE) * (t.XB - XE) + (t.YB - YE) * (t.YB - YE));
  t.WABD = ((0.5 * in.GAMMA) * LAD) * t.LBE;
  t.RATIO = t.WABD / t.WACGB;
  return t;
}

Thrust computeThrust(const ProblemInput& in, const TrialWedge& t) {
  Thrust r;
  const double LBD =
      std::sqrt((t.XB - t.XD) * (t.XB - t.XD) + (t.YB - t.YD) * (t.YB - t.YD));

  r.angleRule = thrustAngleRule(in, t.XB);
  switch (r.angleRule) {
    case ThrustAngleRule::kSlopePastXLIM:
    case ThrustAngleRule::kBOnSlope:
      r.ANGPA = in.BETA;
      break;
    case ThrustAngleRule::kBOnLevel:
      r.ANGPA = DPR * std::atan((in.YG - in.YA) / (in.YA + in.YA));
      break;
  }

  r.PAH = cosDeg(r.ANGPA) * (((0.5 * in.GAMMA) * LBD) * t.LBE);
  r.PAV = (r.PAH * sinDeg(r.ANGPA)) / cosDeg(r.ANGPA);
  r.MOT = r.PAH * (in.YC / 3.0);
  return r;
}
