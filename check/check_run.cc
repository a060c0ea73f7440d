#include "check/check_run.h"

#include "input/problem_file_reader.h"
#include "status/status.h"

namespace {

// Appends the problems of one file to *problems, or returns false with
// *error and leaves *problems as it was.
bool checkFile(const std::string& path, std::vector<CheckedProblem>* problems,
               std::string* error) {
  ProblemFileReader reader;
  Status status;
  if (!reader.open(path, &status)) {
    *error = "cannot open " + status.ToString();
    return false;
  }
  const std::size_t first = problems->size();
  ProblemRecord record;
  for (int number = 1; reader.next(&record, &status); ++number) {
    problems->push_back(checkProblem(record, path, number));
  }
  if (status.ok()) {  // the file ended where a problem line was due
    if (problems->size() == first) problems->push_back(fileWithoutProblems(path));
    return true;
  }
  if (reader.endedAfterProblemLine()) {
    problems->back().warnings.push_back({WarningKind::kNoEndLine});
    return true;
  }
  problems->resize(first);
  *error = status.ToString();
  return false;
}

}  // namespace

CheckRun checkInputs(const std::vector<std::string>& inputs) {
  CheckRun run;
  for (const std::string& path : inputs) {
    std::string error;
    if (!checkFile(path, &run.problems, &error)) run.failures.push_back(error);
  }
  return run;
}

int runStatus(const CheckRun& run) {
  if (!run.failures.empty()) return kUnusable;
  for (const CheckedProblem& p : run.problems) {
    if (!p.warnings.empty()) return kSomeWarnings;
  }
  return kNoWarnings;
}
