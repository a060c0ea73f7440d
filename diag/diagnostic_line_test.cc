/*
 * Checks the exact text of each line form, including its closing line feed. The forms are a
 * condition's numbered line with unit and file, the control-event line, and the system text line.
 */
#include "diag/diagnostic_line.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "condition/condition.h"

namespace {

TEST(DiagnosticLine, NamesTheConditionAndItsChannel) {
  // Each case pairs a raised condition with the whole line expected for it.
  static const struct {
    Condition condition;
    const char* line;
  } cases[] = {
      {{ConditionKind::kFileNotFound, 7, "/home/u/wall.dat"},
       "runmsg: severe (29): file not found, unit 7, file /home/u/wall.dat\n"},
      {{ConditionKind::kEndOfFile, -4, "CONIN$"},
       "runmsg: severe (24): end-of-file during read, unit -4, file CONIN$\n"},
      {{ConditionKind::kWriteError, -1, "CONOUT$", true, EPIPE},
       "runmsg: severe (38): error during write, unit -1, file CONOUT$\n"},
      {{ConditionKind::kWriteReadOnly, 6, "/r/out.txt"},
       "runmsg: severe (47): write to READONLY file, unit 6, file /r/out.txt\n"},
      {{ConditionKind::kInputConversion, 5, "CONIN$"},
       "runmsg: severe (64): input conversion error, unit 5, file CONIN$\n"},
      // A file name is inserted as it is, conversion characters and all.
      {{ConditionKind::kOpenFailure, 6, "/t/%s%d%%.txt"},
       "runmsg: severe (30): open failure, unit 6, file /t/%s%d%%.txt\n"},
      // Only its control bytes are shown escaped: none reaches the terminal.
      {{ConditionKind::kFileNotFound, 7, "/w/a\033]0;x\007b.dat"},
       "runmsg: severe (29): file not found, unit 7, file /w/a\\033]0;x\\007b.dat\n"},
  };
  // The write-error case sets two more Condition fields, and its line still has only the
  // condition, unit and file. Any system text is a separate line.
  for (const auto& c : cases) EXPECT_EQ(formDiagnosticLine(c.condition), c.line);
}

TEST(DiagnosticLine, ControlEventsAreErrorsWithoutChannel) {
  // formControlEventLine fills the template with unit 0 and the event name. The expected line
  // shows only the name and no channel.
  EXPECT_EQ(formControlEventLine("control-C"),
            "runmsg: error (200): program aborting due to control-C event\n");
  EXPECT_EQ(formControlEventLine("window-CLOSE"),
            "runmsg: error (200): program aborting due to window-CLOSE event\n");
}

// The two errno texts must equal what systemErrorText gives on the test platform.
TEST(SystemTextLine, GivesThePlatformTextOrNamesTheCode) {
  EXPECT_EQ(formSystemTextLine(ENOSPC), "runmsg: No space left on device\n");
  EXPECT_EQ(formSystemTextLine(EPIPE), "runmsg: Broken pipe\n");
  // 99999 stands for a value the platform has no text for, so the code number is named instead.
  EXPECT_EQ(formSystemTextLine(99999), "runmsg: unknown operating-system error 99999\n");
}

}  // namespace
