/*
 * Builds what the end-to-end tests share: RunDir's fixture files, options that start the built
 * program in a run directory, the expected diagnostic lines, and a date and time mask for the
 * report header.
 */
#include "tests/program_run.h"

#include <algorithm>
#include <regex>

RunDir::RunDir() {
  // two.dat stops after the problem line; three.dat adds END after it.
  writeFile(dir.file("two.dat"), std::string("WALL 1\n") + kProblem + "\n");
  writeFile(dir.file("three.dat"), std::string("WALL 1\n") + kProblem + "\nEND\n");
  writeFile(dir.file("exists.txt"), "old report\n");
}

int RunDir::entries() const {
  int n = 0;
  // Fixtures count too, so a fresh RunDir gives kFixtureFiles.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++n;
  return n;
}

std::string longInputFile(int problems) {
  std::string text;
  // Walls are numbered from 0: 2 gives WALL 0, problem, WALL 1, problem, END.
  for (int i = 0; i < problems; ++i) text += "WALL " + std::to_string(i) + "\n" + kProblem + "\n";
  return text + "END\n";
}

ProcessOptions programIn(const RunDir& run, const std::string& stdinData, const Env& env) {
  ProcessOptions options;
  options.argv = {pawedgeBinary()};
  options.cwd = run.dir.path();
  options.stdinData = stdinData;
  options.env = env;
  return options;
}

std::string severe(int number, const std::string& message) {
  return "runmsg: severe (" + std::to_string(number) + "): " + message + "\n";
}

std::string eventLine(const char* event) {
  return std::string("runmsg: error (200): program aborting due to ") + event + " event\n";
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

int occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  // Searching again one byte after each hit counts overlapping ones: "aa" occurs twice in "aaa".
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

std::string maskRunDateAndTime(const std::string& report) {
  static const std::regex stamp("[0-3][0-9]-[A-Z]{3}-[0-9]{2}|[0-2][0-9]:[0-5][0-9]:[0-6][0-9]");
  // Only the first 400 bytes are masked, so later values that fit the patterns are kept;
  // "12:30:45" becomes "*".
  const std::size_t headerSize = std::min<std::size_t>(report.size(), 400);
  return std::regex_replace(report.substr(0, headerSize), stamp, "*") + report.substr(headerSize);
}
