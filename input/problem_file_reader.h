// Reads the problems of an input file with the program's own readers: a
// separator line and a problem line in the file layout for each problem,
// the same values and the same end rules as a run of pawedge. A condition
// raised by a reader comes back here as a one-line message naming the file,
// the line and, for a bad field, the field.
#ifndef PAWEDGE_INPUT_PROBLEM_FILE_READER_H_
#define PAWEDGE_INPUT_PROBLEM_FILE_READER_H_

#include <memory>
#include <string>

#include "analysis/problem.h"
#include "condition/condition.h"

// What a raised Condition becomes while the tool runs: the handler that
// installConditionThrower installs throws it, and the reader catches it.
struct RaisedCondition {
  Condition condition;
};

// Installs a condition handler that throws RaisedCondition. The tool calls
// it once, before it reads anything.
void installConditionThrower();

class ProblemFileReader {
 public:
  enum class Status {
    kProblem,  // *problem holds the next problem
    kEnd,      // the file ended where a problem line was due: all read
    kFailed,   // *error says why; nothing more can be read
  };

  // Opens path for reading. Returns false with *error on failure.
  bool open(const std::string& path, std::string* error);

  // Reads the next separator and problem line.
  // Precondition: open succeeded and no earlier call returned kEnd or kFailed.
  Status next(ProblemInput* problem, std::string* error);

  ProblemFileReader();
  ~ProblemFileReader();

 private:
  class CountingSource;
  std::unique_ptr<CountingSource> source_;
  std::string path_;
};

#endif  // PAWEDGE_INPUT_PROBLEM_FILE_READER_H_
