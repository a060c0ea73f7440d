#include "method/wedge.h"

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "method/search.h"
#include "tests/printed_value.h"

// Readable failure messages; found by argument-dependent lookup.
void PrintTo(ThrustAngleRule rule, std::ostream* os) {
  static const char* const kNames[] = {"kSlopePastXLIM", "kBOnLevel", "kBOnSlope"};
  *os << kNames[static_cast<int>(rule)];
}

namespace {

// The THETA that the search converges on for a problem that converges.
double convergedTheta(const ProblemInput& in) {
  return runWedgeSearch(in, [](double, double, double, double, double) {}).result->THETA;
}

TEST(WedgeTrial, ConvergedTrialGeometry) {
  static const struct {
    ProblemInput in;
    int geometryCase;
    const char *XB, *YB, *XD, *YD, *LBE;
  } cases[] = {
      {{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, 1,
       "19.2945", "27.0000", "32.1098", "18.5386", "13.7354"},
      {{4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25}, 2,
       "56.9530", "50.4764", "71.1697", "41.0898", "15.2374"},
  };
  for (const auto& c : cases) {
    const TrialWedge t = evaluateTrial(c.in, convergedTheta(c.in), computePSI(c.in));
    EXPECT_EQ(t.geometryCase, c.geometryCase);
    EXPECT_EQ(dec4(t.XB), c.XB);
    EXPECT_EQ(dec4(t.YB), c.YB);
    EXPECT_EQ(dec4(t.XD), c.XD);
    EXPECT_EQ(dec4(t.YD), c.YD);
    EXPECT_EQ(dec4(t.LBE), c.LBE);
  }
  const ProblemInput case2 = cases[1].in;
  // The first trial of the same problem is case 1: the case changes from
  // trial to trial.
  EXPECT_EQ(evaluateTrial(case2, 10.0, computePSI(case2)).geometryCase, 1);
  EXPECT_EQ(evaluateTrial(case2, 20.0, computePSI(case2)).geometryCase, 2);
}

TEST(WedgeTrial, BExactlyAtGIsCase2) {
  // YG / tan(PHI + THETA) == XG exactly: tan(45 deg / DPR) is not exactly 1,
  // so pick XG from the computed XB itself.
  ProblemInput in{4, 20, 22, 0, 27, 0.12, 30, 26.565, 0.25};
  in.XG = in.YG / std::tan((in.PHI + 15.0) / DPR);
  EXPECT_EQ(evaluateTrial(in, 15.0, computePSI(in)).geometryCase, 2);
  in.XG = std::nextafter(in.XG, 0.0);
  EXPECT_EQ(evaluateTrial(in, 15.0, computePSI(in)).geometryCase, 1);
}

TEST(WedgeThrust, AngleRuleOfTheConvergedTrial) {
  static const struct {
    ProblemInput in;
    ThrustAngleRule rule;
    const char* ANGPA;
  } cases[] = {
      {{4, 20, 22, 40, 42, 0.12, 30, 26.565, 0.25}, ThrustAngleRule::kSlopePastXLIM, "26.5650"},
      {{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, ThrustAngleRule::kBOnLevel, "9.9262"},
      {{4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25}, ThrustAngleRule::kBOnSlope, "26.5650"},
  };
  for (const auto& c : cases) {
    const TrialWedge t = evaluateTrial(c.in, convergedTheta(c.in), computePSI(c.in));
    const Thrust thrust = computeThrust(c.in, t);
    EXPECT_EQ(thrust.angleRule, c.rule) << c.ANGPA;
    EXPECT_EQ(dec4(thrust.ANGPA), c.ANGPA);
  }
}

TEST(WedgeTrial, NaNBranchOutcomes) {
  // NaN XG: the case test and the XLIM test are unordered.
  const double nan = std::nan("");
  ProblemInput in{4, 20, 22, nan, 27, 0.12, 30, 26.565, 0.25};
  const TrialWedge t = evaluateTrial(in, 10.0, computePSI(in));
  EXPECT_EQ(t.geometryCase, 2);
  const Thrust nanG = computeThrust(in, t);
  EXPECT_EQ(nanG.angleRule, ThrustAngleRule::kSlopePastXLIM);
  EXPECT_EQ(nanG.ANGPA, in.BETA);
  // NaN XB with an ordered XLIM >= XG: rule 3 gives BETA as well.
  TrialWedge nanB = t;
  nanB.XB = nan;
  ProblemInput ordered{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25};
  const Thrust thrust = computeThrust(ordered, nanB);
  EXPECT_EQ(thrust.angleRule, ThrustAngleRule::kBOnSlope);
  EXPECT_EQ(thrust.ANGPA, ordered.BETA);
}

}  // namespace
