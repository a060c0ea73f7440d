// The values of one problem and of its analysed result.
#ifndef PAWEDGE_METHOD_PROBLEM_H_
#define PAWEDGE_METHOD_PROBLEM_H_

// The nine input values, in input-line order. Lengths in feet, GAMMA in
// kips per cubic foot, PHI and BETA in degrees, WSC in kips per square foot.
struct ProblemInput {
  double XA, YA, YC, XG, YG, GAMMA, PHI, BETA, WSC;
};

// The reported values of a converged problem, in result-block order.
struct WedgeResult {
  double THETA;  // degrees
  double WABD;   // kips per foot
  double WACGB;  // kips per foot
  double PAH;    // kips per foot
  double ANGPA;  // angle of PA, degrees
  double MOT;    // kip-feet per foot
  double PAV;    // kips per foot
  double XB;     // feet
  double RATIO;  // WABD / WACGB
};

#endif  // PAWEDGE_METHOD_PROBLEM_H_
