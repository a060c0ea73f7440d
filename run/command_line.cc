/*
 * Answers the two arguments the program recognizes, --help and --version, by choosing a text from
 * the first argument and writing all of it to standard output, then handing back the exit status
 * through *status. Control signals are first put back to their start-up handling, because no
 * signal thread exists on this path. Any other first argument, or none at all, returns false and
 * leaves *status untouched.
 */
#include "run/command_line.h"

#include <cstring>
#include <string>

#include "platform/signal_thread.h"
#include "platform/standard_descriptors.h"
#include "platform/write_all.h"

// Kept as one literal so that --help writes it with a single writeAll call, unchanged.
const char kUsageText[] =
    "Usage: pawedge\n"
    "       pawedge --help | --version\n"
    "\n"
    "The active soil thrust on the vertical back of a retaining wall by trial\n"
    "wedges: horizontal and vertical components PAH and PAV, the angle of PA,\n"
    "and the overturning moment MOT, on the console and in a report file.\n"
    "\n"
    "The dialogue:\n"
    "  1. the input file's name, or a blank line to type one problem here;\n"
    "  2. (blank line only) the problem in the columns of the ruler shown;\n"
    "  3. the report file's name; an existing file is replaced after Y.\n"
    "\n"
    "Input file: line pairs, a separator line (any text) and a problem line of\n"
    "nine fields in columns 1-7 XA, 8-14 YA, 15-21 YC, 22-28 XG, 29-35 YG (ft),\n"
    "36-40 GAMMA (k/ft3), 41-47 PHI, 48-54 BETA (deg), 55-60 WSC (ksf). Write\n"
    "the decimal point: without one, XA..YG are read in thousandths of a foot.\n"
    "The file ends with one more separator line.\n"
    "\n"
    "Exit status: 0 normal end; 9, 10, 24, 29, 30, 38, 39, 42, 43, 47, 64 the\n"
    "number of the condition that ended the run (see the manual page); 130\n"
    "control-C, 1 control-BREAK (SIGQUIT), 2 hang-up; SIGTERM ends it by the\n"
    "signal after the report is closed.\n"
    "\n"
    "Environment: FORT5, FOR_READ, FOR_PRINT, FORT6 name files used instead of\n"
    "standard input or output; FORT0, FOR_DIAGNOSTIC_LOG_FILE,\n"
    "FOR_DISABLE_DIAGNOSTIC_DISPLAY, FOR_DISABLE_STACK_TRACE,\n"
    "FOR_ENABLE_VERBOSE_STACK_TRACE change where and how diagnostics appear.\n"
    "\n"
    "Manual page: man -l docs/pawedge.1 in the source tree (man pawedge once\n"
    "installed with cmake --install).\n";

bool answerCommandLine(int argc, const char* const* argv, int* status) {
  // Only argv[1] is examined, and arguments after it are never read, so "--help extra" still
  // prints the usage.
  if (argc < 2) return false;
  std::string text;
  if (std::strcmp(argv[1], "--help") == 0) {
    text = kUsageText;
  } else if (std::strcmp(argv[1], "--version") == 0) {
    // PAWEDGE_VERSION is joined as a C string, so a version text of X gives the single line
    // "pawedge X\n".
    text = std::string("pawedge ") + PAWEDGE_VERSION + "\n";
  } else {
    return false;
  }
  // No signal thread will take the control signals: a control-C during a
  // write held up by the terminal ends the run as it would any program.
  restoreSignalsAtStart();
  // The status is 0 only when writeAll reports that the whole text was written, and 1 otherwise.
  Status written;
  *status = writeAll(kStandardOutput, text.data(), text.size(), &written) ? 0 : 1;
  // Returns true even when the write fails; the failure shows only as 1 in *status.
  return true;
}
