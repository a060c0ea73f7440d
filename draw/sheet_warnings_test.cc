#include "draw/sheet_warnings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool mentions(const std::vector<std::string>& warnings, const std::string& text) {
  for (const std::string& w : warnings) {
    if (w.find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(SheetWarningsTest, EachFaultIsFlaggedAndOnlyIt) {
  static const struct {
    const char* name;
    ProblemInput in;
    bool offSlope, unconverged;
    const char* notFinite;  // expected in the not-finite warning, or null
    bool upward = false;
  } cases[] = {
      {"worked example", {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, false, false, nullptr},
      // tan(26.565 deg) is 0.49999..., so G at YG 27 is 0.00013 ft off: on.
      {"G 0.005 ft high", {4, 20, 22, 10, 27.005, 0.12, 30, 26.565, 0.25}, false, false, nullptr},
      {"G 0.02 ft high", {4, 20, 22, 10, 27.02, 0.12, 30, 26.565, 0.25}, true, false, nullptr},
      {"mistyped YG", {4, 20, 22, 10, 37, 0.12, 30, 26.565, 0.25}, true, false, nullptr},
      {"PHI zero", {4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25}, false, true, "WABD or WACGB"},
      // Both weights are 0, finite: only their ratio is not.
      {"no weight", {4, 20, 22, 10, 27, 0, 30, 26.565, 0}, false, true, nullptr},
      {"NaN YC", {4, 20, NAN, 10, 27, 0.12, 30, 26.565, 0.25}, false, true, "YC"},
      {"infinite XA", {INFINITY, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25}, false, false, "XA"},
      // YG 0.5 ft below YA: ANGPA -0.92 deg.
      {"YG below YA", {4, 15.5, 15, 0, 15, 0.12, 30, 0, 0}, false, false, nullptr, true},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> w = sheetWarnings(analyseProblem(c.in));
    EXPECT_EQ(mentions(w, "off the slope line"), c.offSlope) << c.name;
    EXPECT_EQ(mentions(w, "did not converge"), c.unconverged) << c.name;
    EXPECT_EQ(mentions(w, "Not finite"), c.notFinite != nullptr) << c.name;
    EXPECT_EQ(mentions(w, "is below 0: PAV acts upward on the wall"), c.upward) << c.name;
    if (c.notFinite != nullptr) {
      EXPECT_TRUE(mentions(w, c.notFinite)) << c.name;
    }
  }
}

TEST(SheetWarningsTest, NamesWhyTheSearchStopped) {
  static const struct {
    const char* name;
    ProblemInput in;
    const char* warning;
  } cases[] = {
      // Every trial is NaN; the step shrinks until THETA stops moving.
      {"PHI zero", {4, 20, 22, 10, 27, 0.12, 0, 26.565, 0.25},
       "THETA stopped moving after 326 trials"},
      // The surcharge outweighs WABD at every angle; THETA walks up.
      {"G far back", {4, 20, 22, -1e300, 22, 0.12, 30, 0, 1.0}, "it gave up after 1000 trials"},
  };
  for (const auto& c : cases) {
    const ProblemAnalysis a = analyseProblem(c.in);
    ASSERT_FALSE(a.outcome.result) << c.name;
    EXPECT_TRUE(mentions(sheetWarnings(a), c.warning)) << c.name;
  }
  // The text follows the stop the search reports, not the trial count.
  ProblemAnalysis stalled = analyseProblem(cases[0].in);
  stalled.outcome.failedTrials = kMaxFailedTrials;
  EXPECT_TRUE(mentions(sheetWarnings(stalled), "THETA stopped moving after 1000 trials"));
}

}  // namespace
