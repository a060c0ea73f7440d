// Where diagnostics go: the diagnostic stream (standard error, or the file
// named by FORT0 from the first diagnostic on) and the optional log file.
// Safe to call from any thread; one diagnostic is written whole before the
// next one starts.
#ifndef PAWEDGE_DIAG_DIAGNOSTIC_STREAM_H_
#define PAWEDGE_DIAG_DIAGNOSTIC_STREAM_H_

#include <functional>
#include <string_view>

#include "diag/diagnostic_settings.h"

// What the program tells the diagnostics of its files. Either may be called
// from any thread.
struct DiagnosticFiles {
  // True when fd holds a file that the program reads: no diagnostic is
  // written into it. The FORT0 file is then left for standard error, and
  // the log file is skipped, as when they cannot be opened. Unset: every
  // file may be written.
  std::function<bool(int fd)> readByProgram;
  // Called before each diagnostic: writes what the program's outputs still
  // hold back, so that a diagnostic appended to the same file comes after
  // it, as it would have.
  std::function<void()> writeHeldOutput;
};

// Call before the signal thread starts.
void setDiagnosticFiles(DiagnosticFiles files);

// Writes one diagnostic. systemTextLine (empty for none) goes to the
// diagnostic stream only, first, whatever the display switch says. block
// (the diagnostic line and its traceback) is appended to the log file when
// one is named and written on the diagnostic stream unless the display is
// disabled. Failures to write are ignored: there is nowhere left to report
// them.
void writeDiagnostic(std::string_view systemTextLine, std::string_view block,
                     const DiagnosticSettings& settings);

#endif  // PAWEDGE_DIAG_DIAGNOSTIC_STREAM_H_
