// The arithmetic of one trial wedge and of the thrust of the converged one.
// Every quantity is formed by the double operations written in wedge.cc, in
// that order; the build forbids contraction into fused multiply-adds.
#ifndef PAWEDGE_METHOD_WEDGE_H_
#define PAWEDGE_METHOD_WEDGE_H_

#include "method/problem.h"

// Degrees per radian: 57.29578 rounded to single precision. Angles are
// turned into radians by dividing by it; it is not 180/pi, and the
// difference shows in printed results.
inline constexpr double DPR = 57.295780181884765625;

// Agreement threshold on |RATIO - 1|: 0.0008 rounded to single precision.
inline constexpr double TOL = 0.0007999999797903001;

// The values of one trial.
struct TrialWedge {
  double THETA;      // trial angle above the phi-line, degrees
  int geometryCase;  // 1: B on the level surface beyond G; 2: B on the slope
  double XB, YB;     // where the trial plane meets the ground surface
  double XD, YD;     // where the line through B at slope -tan(PSI) meets the phi-line
  double LBE;        // distance of B from the phi-line
  double WABD;       // GAMMA times the area origin-B-D
  double WACGB;      // weight of the wedge above the trial plane, surcharge included
  double RATIO;      // WABD / WACGB
};

// The rules for the angle of PA, tried in this order; XLIM = (YA + YA) - XA.
enum class ThrustAngleRule {
  kSlopePastXLIM,  // 1: G lies beyond XLIM: BETA
  kBOnLevel,       // 2: B lies on the level surface beyond G:
                   //    DPR * atan((YG - YA) / (YA + YA))
  kBOnSlope,       // 3: B lies on the slope, at or before G: BETA
};

// The completion of the converged trial.
struct Thrust {
  double PAH;                 // horizontal component
  double ANGPA;               // angle of PA above the horizontal, degrees
  double PAV;                 // vertical component
  double MOT;                 // overturning moment of PAH about the origin
  ThrustAngleRule angleRule;  // how ANGPA was chosen
};

// Tangents that are the same for every trial of one problem.
struct ProblemTangents {
  double TB;  // tan(BETA)
  double TP;  // tan(PSI)
  double TF;  // tan(PHI)
};

// PSI = (90 - BETA) - PHI, the inclination of the line B-D.
double computePSI(const ProblemInput& in);

ProblemTangents computeTangents(const ProblemInput& in, double PSI);

// One trial at THETA. Pure.
TrialWedge evaluateTrial(const ProblemInput& in, double THETA, double PSI);
TrialWedge evaluateTrial(const ProblemInput& in, double THETA,
                         const ProblemTangents& tangents);

// PAH, ANGPA, PAV and MOT of the converged trial. Pure.
Thrust computeThrust(const ProblemInput& in, const TrialWedge& trial);

#endif  // PAWEDGE_METHOD_WEDGE_H_
