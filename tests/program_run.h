// What the end-to-end tests of a failing or interrupted run share: a run
// directory with its fixture files, the program started in it, and the
// texts a diagnostic and a report begin with.
#ifndef PAWEDGE_TESTS_PROGRAM_RUN_H_
#define PAWEDGE_TESTS_PROGRAM_RUN_H_

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/process_runner.h"

using Env = std::vector<std::pair<std::string, std::string>>;

inline const char kHeader[] =
    "Image              PC        Routine            Line        Source             \n";
inline const char kProblem[] = "    4.0   20.0   22.0   10.0   27.0 .120   30.0 26.565 0.250";
inline const char kReportPrompt[] = " ENTER OUTPUT FILE NAME:";
inline const char kClosingLine[] = "UNLESS NO FURTHER INPUT";

// A temporary directory holding the run's files; `real` is its path as the
// program resolves names against it. It starts with kFixtureFiles files:
// two.dat (a problem line and no end line), three.dat (one problem and its
// end line) and exists.txt (an old report).
struct RunDir {
  TempDir dir;
  std::string real = std::filesystem::canonical(dir.path()).string();
  RunDir();
  std::string file(const std::string& name) const { return dir.file(name); }
  int entries() const;
};
inline constexpr int kFixtureFiles = 3;

// The input file of `problems` walls, each the first worked example.
std::string longInputFile(int problems);

// The built program in run's directory, with this standard input.
ProcessOptions programIn(const RunDir& run, const std::string& stdinData, const Env& env = {});

// The diagnostic line of a severe condition.
std::string severe(int number, const std::string& message);

// The diagnostic line of a console event ("control-C", ...).
std::string eventLine(const char* event);

bool startsWith(const std::string& text, const std::string& start);
int occurrences(const std::string& text, const std::string& word);

// The report header carries the run's date and time; two runs differ there.
std::string maskRunDateAndTime(const std::string& report);

#endif  // PAWEDGE_TESTS_PROGRAM_RUN_H_
