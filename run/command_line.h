// The program takes no arguments, but answers two that a user tries first:
// --help (a short usage) and --version.
#ifndef PAWEDGE_RUN_COMMAND_LINE_H_
#define PAWEDGE_RUN_COMMAND_LINE_H_

// The usage text of --help.
extern const char kUsageText[];

// When the first argument is --help or --version, writes its text on
// standard output and returns true with the status to end with: 0, or 1
// when the text could not be written. Any other argument is ignored, as is
// a missing one: false.
bool answerCommandLine(int argc, const char* const* argv, int* status);

#endif  // PAWEDGE_RUN_COMMAND_LINE_H_
