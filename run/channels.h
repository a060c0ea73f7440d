// The program's five channels and its two files. Channels connect on first
// use; the report channel writes to standard output until the report file
// is created or replaced, then to that file with first-character carriage
// control. Every failure raises a Condition on the channel concerned.
#ifndef PAWEDGE_RUN_CHANNELS_H_
#define PAWEDGE_RUN_CHANNELS_H_

#include <string_view>

#include "condition/condition.h"
#include "input/line_source.h"
#include "report/record_sink.h"

// Unit numbers, as diagnostics show them.
inline constexpr int kConsoleInputUnit = 5;     // standard input, "CONIN$"
inline constexpr int kDefaultInputUnit = -4;    // standard input, "CONIN$"
inline constexpr int kConsoleOutputUnit = -1;   // standard output, "CONOUT$"
inline constexpr int kReportUnit = 6;           // "CONOUT$", then the report file
// kInputFileUnit (7), the input file, comes with LineSource.

RecordSink& consoleOutput();        // plain handling
RecordSink& reportChannel();        // plain on standard output, carriage control in the file
LineSource& consoleInput();         // unit 5
LineSource& defaultConsoleInput();  // unit -4
LineSource& inputChannel();         // unit 7; connected by connectInputFile

// answer: the user's 24-character answer; blanks are trimmed and the name
// resolved against the current directory.
void connectInputFile(std::string_view answer);
bool reportFileExists(std::string_view answer);
void createReportFile(std::string_view answer);
void replaceReportFile(std::string_view answer);

// Closes every connected output channel once per process, whichever path
// gets here first (normal stop, a raised condition, a signal); the report
// file receives its pending line end. Later calls, and record writes after
// the close, do nothing. Returns false and fills *failure when the report
// file's last write fails. Safe to call from another thread: each
// channel's close holds the lock its record writes hold, and no such lock
// is held across a wait that can last for ever. The input channels are
// left to the end of the process, which closes their descriptors.
bool closeAllChannels(Condition* failure);

// Claims the end of the process (or waits for the thread that has it),
// closes all channels and ends the process with status 0. A failure of the
// report file's last write is raised.
[[noreturn]] void normalStop();

#endif  // PAWEDGE_RUN_CHANNELS_H_
