#include "method/search.h"

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/printed_value.h"

// Readable failure messages; found by argument-dependent lookup.
void PrintTo(SearchStop stop, std::ostream* os) {
  static const char* const kNames[] = {"kConverged", "kTrialLimit", "kThetaStalled"};
  *os << kNames[static_cast<int>(stop)];
}

namespace {

struct Trial {
  double THETA, WABD, WACGB, RATIO, XB;
};

struct SearchRun {
  SearchOutcome outcome;
  std::vector<Trial> trials;
};

// A search that runs past its trial limit ends the test with an exception
// instead of walking on for ever.
SearchRun search(const ProblemInput& in) {
  SearchRun run;
  run.outcome = runWedgeSearch(
      in, [&](double THETA, double WABD, double WACGB, double RATIO, double XB) {
        if (static_cast<int>(run.trials.size()) >= kMaxFailedTrials) {
          throw std::runtime_error("the search went on past its trial limit");
        }
        run.trials.push_back({THETA, WABD, WACGB, RATIO, XB});
      });
  return run;
}

// The worked examples, printed values to 4 decimals.
struct WorkedExample {
  const char* name;
  ProblemInput in;
  int failedTrials;
  const char* THETA;
  const char* WABD;
  const char* WACGB;
  const char* PAH;
  const char* ANGPA;
  const char* MOT;
  const char* PAV;
  const char* XB;
  const char* RATIO;
};

const WorkedExample kWorkedExamples[] = {
    {"case1_rule2", {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, 17,
     "24.4500", "30.5563", "30.5807", "12.4664", "9.9262", "91.4203", "2.1816",
     "19.2945", "0.9992"},
    {"case2_rule3", {4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25}, 14,
     "11.5500", "75.1321", "75.1780", "13.9307", "26.5650", "102.1581",
     "6.9653", "56.9530", "0.9994"},
    {"case1_rule1", {4, 20, 22, 40, 42, 0.12, 30, 26.565, 0.25}, -1,
     "14.7200", "59.4360", "59.4827", "13.8019", "26.5650", "101.2141",
     "6.9009", "42.4125", "0.9992"},
    {"level_no_surcharge", {4, 20, 20, 0, 20, 0.12, 30, 0, 0}, -1,
     "30.0000", "13.8564", "13.8564", "8.0000", "0.0000", "53.3333", "0.0000",
     "11.5470", nullptr},
    // DPR rather than 180/pi: WACGB would read 49.8913.
    {"dpr_shows", {10, 20, 22, 30, 37, 0.12, 30, 26.565, 0.25}, -1,
     "17.2800", "49.8776", "49.8914", "13.8164", "23.0255", "101.3201",
     "5.8720", "34.1665", nullptr},
    {"first_trial_converges", {4, 20, 20, 0, 20, 0.12, 70, 0, 0}, 0,
     "10.0000", "4.2318", "4.2318", "0.7462", nullptr, "4.9746", nullptr,
     nullptr, "1.0000"},
    {"steps_back_from_first", {4, 20, 20, 0, 20, 0.12, 75, 0, 0}, 13,
     "7.5000", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
};

TEST(WedgeSearch, WorkedExamples) {
  for (const WorkedExample& ex : kWorkedExamples) {
    SCOPED_TRACE(ex.name);
    const SearchRun run = search(ex.in);
    ASSERT_TRUE(run.outcome.result.has_value());
    EXPECT_EQ(run.outcome.stop, SearchStop::kConverged);
    const WedgeResult& r = *run.outcome.result;
    EXPECT_EQ(run.outcome.failedTrials, static_cast<int>(run.trials.size()));
    if (ex.failedTrials >= 0) {
      EXPECT_EQ(run.outcome.failedTrials, ex.failedTrials);
    }
    const struct {
      const char* label;
      const char* expected;
      double value;
    } fields[] = {{"THETA", ex.THETA, r.THETA}, {"WABD", ex.WABD, r.WABD},
                  {"WACGB", ex.WACGB, r.WACGB}, {"PAH", ex.PAH, r.PAH},
                  {"ANGPA", ex.ANGPA, r.ANGPA}, {"MOT", ex.MOT, r.MOT},
                  {"PAV", ex.PAV, r.PAV},       {"XB", ex.XB, r.XB},
                  {"RATIO", ex.RATIO, r.RATIO}};
    for (const auto& f : fields) {
      if (f.expected != nullptr) {
        EXPECT_EQ(dec4(f.value), f.expected) << f.label;
      }
    }
  }
}

// The search hands back the trial it converged on and that trial's thrust:
// the wedge at the reported THETA, whose values the result block shows.
TEST(WedgeSearch, CarriesTheConvergedTrialAndItsThrust) {
  for (const WorkedExample& ex : kWorkedExamples) {
    SCOPED_TRACE(ex.name);
    const SearchOutcome outcome = search(ex.in).outcome;
    ASSERT_TRUE(outcome.converged.has_value());
    const WedgeResult& r = *outcome.result;
    const TrialWedge& t = outcome.converged->trial;
    const Thrust& thrust = outcome.converged->thrust;
    const TrialWedge atTheta = evaluateTrial(ex.in, r.THETA, computePSI(ex.in));
    const struct {
      const char* label;
      double carried, expected;
    } values[] = {
        {"THETA", t.THETA, r.THETA}, {"WABD", t.WABD, r.WABD},     {"WACGB", t.WACGB, r.WACGB},
        {"XB", t.XB, r.XB},          {"RATIO", t.RATIO, r.RATIO},  {"PAH", thrust.PAH, r.PAH},
        {"ANGPA", thrust.ANGPA, r.ANGPA}, {"MOT", thrust.MOT, r.MOT}, {"PAV", thrust.PAV, r.PAV},
        {"YB", t.YB, atTheta.YB},    {"XD", t.XD, atTheta.XD},     {"YD", t.YD, atTheta.YD},
        {"LBE", t.LBE, atTheta.LBE}, {"XB at THETA", t.XB, atTheta.XB},
    };
    for (const auto& v : values) EXPECT_EQ(v.carried, v.expected) << v.label;
    EXPECT_EQ(t.geometryCase, atTheta.geometryCase);
    EXPECT_EQ(thrust.angleRule, computeThrust(ex.in, atTheta).angleRule);
  }
  // Without convergence there is no wedge to carry.
  EXPECT_FALSE(search({4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}).outcome.converged);
}

TEST(WedgeSearch, ThetaDriftsAndIsNotRoundedToTheGrid) {
  EXPECT_EQ(search({4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}).outcome.result->THETA,
            24.450000000000014);
  EXPECT_EQ(search({4, 20, 20, 0, 20, 0.12, 75, 0, 0}).outcome.result->THETA,
            7.499999999999998);
}

TEST(WedgeSearch, TrialSequences) {
  static const struct {
    ProblemInput in;
    std::vector<const char*> thetas;
  } cases[] = {
      {{4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25},
       {"10.0000", "20.0000", "30.0000", "21.0000", "22.0000", "23.0000",
        "24.0000", "25.0000", "24.1000", "24.2000", "24.3000", "24.4000",
        "24.5000", "24.4100", "24.4200", "24.4300", "24.4400"}},
      {{4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25},
       {"10.0000", "20.0000", "11.0000", "12.0000", "11.1000", "11.2000",
        "11.3000", "11.4000", "11.5000", "11.6000", "11.5100", "11.5200",
        "11.5300", "11.5400"}},
      {{4, 20, 20, 0, 20, 0.12, 75, 0, 0},
       {"10.0000", "1.0000", "2.0000", "3.0000", "4.0000", "5.0000", "6.0000",
        "7.0000", "8.0000", "7.1000", "7.2000", "7.3000", "7.4000"}},
  };
  for (const auto& c : cases) {
    const SearchRun run = search(c.in);
    std::vector<std::string> got;
    for (const Trial& t : run.trials) got.push_back(dec4(t.THETA));
    EXPECT_EQ(got, std::vector<std::string>(c.thetas.begin(), c.thetas.end()));
  }
}

TEST(WedgeSearch, IterationValuesOfFailedTrials) {
  const SearchRun run = search({4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25});
  ASSERT_EQ(run.trials.size(), 17u);
  static const struct {
    size_t index;
    const char *WABD, *WACGB, *RATIO, *XB;
  } lines[] = {
      {0, "19.6997", "54.6716", "0.3603", "32.1773"},
      {1, "28.3152", "36.8661", "0.7681", "22.6557"},
      {2, "32.5433", "23.6504", "1.3760", "15.5885"},
      {7, "30.7887", "29.8535", "1.0313", "18.9056"},  // THETA 25, then back to 24
  };
  for (const auto& l : lines) {
    const Trial& t = run.trials[l.index];
    EXPECT_EQ(dec4(t.WABD), l.WABD);
    EXPECT_EQ(dec4(t.WACGB), l.WACGB);
    EXPECT_EQ(dec4(t.RATIO), l.RATIO);
    EXPECT_EQ(dec4(t.XB), l.XB);
  }
  // The first trial of the step-back example: WACGB below WABD at once.
  const SearchRun back = search({4, 20, 20, 0, 20, 0.12, 75, 0, 0});
  EXPECT_EQ(dec4(back.trials[0].WABD), "4.1357");
  EXPECT_EQ(dec4(back.trials[0].WACGB), "2.0997");
}

TEST(WedgeSearch, AgreementTestIsStrictAndFailsOnNaN) {
  static const struct {
    double RATIO;
    bool agrees;
  } cases[] = {
      {1.0, true},
      {1.0 + TOL, false},  // |RATIO - 1| == TOL exactly (1 + TOL is exact)
      {1.0 - TOL, false},
      {std::nextafter(1.0 + TOL, 1.0), true},
      {std::nan(""), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trialAgrees(c.RATIO), c.agrees) << c.RATIO;
  }
  EXPECT_EQ((1.0 + TOL) - 1.0, TOL);
}

TEST(WedgeSearch, NaNRatioStepsBackAndRefines) {
  // GAMMA and WSC both 0: every RATIO is 0/0.
  const SearchRun run = search({4, 20, 22, 10, 27, 0.0, 30, 26.565, 0.0});
  ASSERT_GE(run.trials.size(), 4u);
  EXPECT_TRUE(std::isnan(run.trials[0].RATIO));
  EXPECT_EQ(run.trials[0].THETA, 10.0);
  EXPECT_EQ(run.trials[1].THETA, 1.0);
  EXPECT_EQ(dec4(run.trials[2].THETA), "0.1000");
  EXPECT_EQ(dec4(run.trials[3].THETA), "0.0100");
}

TEST(WedgeSearch, StopsUnconvergedForItsReason) {
  static const struct {
    const char* name;
    ProblemInput in;
    SearchStop stop;
    int failedTrials;
  } cases[] = {
      // Every RATIO is NaN (PHI 0: tan 0 divides; no weight: 0/0), which
      // steps back each time: THETA refines towards 0 through the
      // subnormals until a step no longer moves it.
      {"phi_zero", {4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}, SearchStop::kThetaStalled, 326},
      {"no_weight", {4, 20, 22, 10, 27, 0.0, 30, 26.565, 0.0}, SearchStop::kThetaStalled, 326},
      // A negative unit weight turns the comparison round: WACGB stays
      // below WABD at every positive THETA; the same walk towards 0.
      {"crossing_below_zero", {4, 20, 20, 0, 20, -0.12, 30, 0, 0}, SearchStop::kThetaStalled,
       326},
      // G 7 ft below the slope: WACGB jumps across WABD where B passes G
      // (PHI + THETA = atan(24/18)). The search closes in on the jump until
      // the step is below half a unit in the last place of THETA.
      {"jump_at_G", {4, 20, 22, 18, 24, 0.12, 30, 26.565, 0.25}, SearchStop::kThetaStalled, 65},
      // G so far back that every trial is case 1 and the surcharge on G-B
      // outweighs WABD at every angle: THETA walks up by 10 for ever.
      {"walks_up", {4, 20, 22, -1e300, 22, 0.12, 30, 0, 1.0}, SearchStop::kTrialLimit,
       kMaxFailedTrials},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SearchRun run = search(c.in);
    EXPECT_FALSE(run.outcome.result.has_value());
    EXPECT_EQ(run.outcome.stop, c.stop);
    EXPECT_EQ(run.outcome.failedTrials, c.failedTrials);
    EXPECT_EQ(run.outcome.failedTrials, static_cast<int>(run.trials.size()));
  }
}

}  // namespace
