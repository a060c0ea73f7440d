// Reads the problems of an input file with the program's own readers: a
// separator line and a problem line in the file layout for each problem,
// the same values and the same end rules as a run of pawedge. A condition
// raised by a reader comes back here as a one-line message naming the file,
// the line and, for a bad field, the field.
#ifndef PAWEDGE_INPUT_PROBLEM_FILE_READER_H_
#define PAWEDGE_INPUT_PROBLEM_FILE_READER_H_

#include <cstddef>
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

// Why a file whose reading ends (Status::kEnd) before its first problem
// holds nothing to check or draw: the tools say it in these words.
inline constexpr char kNoProblemText[] =
    "the file holds no problem: it is a single line, and a problem line follows a separator "
    "line (only a line feed ends a line; a carriage return alone does not)";

// A separator line keeps at most this many bytes of itself as a title.
inline constexpr std::size_t kKeptSeparatorBytes = 4096;

// One problem as its file holds it.
struct ProblemRecord {
  ProblemInput values;
  std::string separator;  // the line before it, without its line end, cut to kKeptSeparatorBytes
  std::string line;       // the problem line's first kProblemLineColumns bytes: all its fields
  int lineNumber = 0;     // of the problem line, from 1; the separator is the line before
};

class ProblemFileReader {
 public:
  enum class Status {
    kProblem,  // the next problem was read
    kEnd,      // the file ended where a problem line was due: all read
    kFailed,   // *error says why; nothing more can be read
  };

  // Opens path for reading. Returns false with *error on failure.
  bool open(const std::string& path, std::string* error);

  // Reads the next separator and problem line.
  // Precondition: open succeeded and no earlier call returned kEnd or kFailed.
  Status next(ProblemInput* problem, std::string* error);
  Status next(ProblemRecord* record, std::string* error);

  // After next() returned kFailed: true when the file ended right after a
  // problem line, where the separator line of a further problem was due.
  // pawedge analyses every problem of such a file, then ends with its
  // end-of-file condition.
  bool endedAfterProblemLine() const { return endedAfterProblemLine_; }

  ProblemFileReader();
  ~ProblemFileReader();

 private:
  class CountingSource;
  std::unique_ptr<CountingSource> source_;
  std::string path_;
  bool endedAfterProblemLine_ = false;
};

#endif  // PAWEDGE_INPUT_PROBLEM_FILE_READER_H_
