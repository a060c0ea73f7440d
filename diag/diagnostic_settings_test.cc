/*
 * Tests switchIsOn against a table of values and readDiagnosticSettings against real environment
 * variables. The fixture unsets all six variables after each test, so a value set in one test
 * never reaches the next.
 */
#include "diag/diagnostic_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(SwitchRule, OnForTrueYesAndNonZeroDigits) {
  static const struct {
    const char* value;
    bool on;
  } cases[] = {
      {nullptr, false}, {"", false},     {"T", true},     {"true", true},  {"y", true},
      {"Yes", true},    {"tomato", true}, {"1", true},    {"010", true},   {"99999999999999999999", true},
      {"0", false},     {"000", false},  {"no", false},   {"F", false},    {"on", false},
      {" 1", false},    {"1 ", false},   {"-1", false},   {"+1", false},   {"1a", false},
  };
  for (const auto& c : cases) {
    // A null pointer cannot be streamed, so an unset case is labelled "(unset)" instead.
    EXPECT_EQ(switchIsOn(c.value), c.on) << (c.value ? c.value : "(unset)");
  }
}

// Sets the diagnostic variables for one test and removes them after.
class DiagnosticEnvironment : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* name : kNames) unsetenv(name);
  }
  // One list serves both TearDown and the start of ReadsEachVariable.
  static constexpr const char* kNames[] = {
      "FORT0", "FOR_DIAGNOSTIC_LOG_FILE", "FOR_DISABLE_DIAGNOSTIC_DISPLAY",
      "FOR_DISABLE_STACK_TRACE", "FOR_ENABLE_VERBOSE_STACK_TRACE",
      "TBK_ENABLE_VERBOSE_STACK_TRACE"};
};

TEST_F(DiagnosticEnvironment, ReadsEachVariable) {
  // The test process may inherit these variables, so they are cleared before the "all off"
  // expectations.
  for (const char* name : kNames) unsetenv(name);
  DiagnosticSettings off = readDiagnosticSettings();
  EXPECT_TRUE(off.diagnosticFile.empty());
  EXPECT_TRUE(off.logFile.empty());
  EXPECT_FALSE(off.displayDisabled || off.stackTraceDisabled || off.verboseStackTrace);

  // The blanks around diag.txt check that the FORT0 value is trimmed.
  setenv("FORT0", "  diag.txt ", 1);
  setenv("FOR_DIAGNOSTIC_LOG_FILE", "/tmp/log.txt", 1);
  setenv("FOR_DISABLE_DIAGNOSTIC_DISPLAY", "yes", 1);
  setenv("FOR_DISABLE_STACK_TRACE", "1", 1);
  DiagnosticSettings on = readDiagnosticSettings();
  EXPECT_EQ(on.diagnosticFile, "diag.txt");
  EXPECT_EQ(on.logFile, "/tmp/log.txt");
  EXPECT_TRUE(on.displayDisabled);
  EXPECT_TRUE(on.stackTraceDisabled);
  // Neither verbose variable is set here, so verbose stays off while the other switches are on.
  EXPECT_FALSE(on.verboseStackTrace);
}

TEST_F(DiagnosticEnvironment, EitherVerboseVariableTurnsVerboseOn) {
  static const struct {
    const char* forValue;
    const char* tbkValue;
    bool verbose;
  } cases[] = {
      {"y", nullptr, true}, {nullptr, "1", true}, {"0", "n", false}, {"n", "true", true},
  };
  for (const auto& c : cases) {
    // Both variables are cleared on every pass, so one case's values never carry into the next.
    unsetenv("FOR_ENABLE_VERBOSE_STACK_TRACE");
    unsetenv("TBK_ENABLE_VERBOSE_STACK_TRACE");
    if (c.forValue) setenv("FOR_ENABLE_VERBOSE_STACK_TRACE", c.forValue, 1);
    if (c.tbkValue) setenv("TBK_ENABLE_VERBOSE_STACK_TRACE", c.tbkValue, 1);
    // In the case "0" and "n", neither value is on, so verbose stays off.
    EXPECT_EQ(readDiagnosticSettings().verboseStackTrace, c.verbose);
  }
}

}  // namespace
