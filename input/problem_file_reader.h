// Reads the problems of an input file with the program's own readers: a
// separator line and a problem line in the file layout for each problem,
// the same values and the same end rules as a run of pawedge. A failure
// comes back as a Status whose text names the file and, for a bad field,
// the line, the column where the field begins, and the field. Nothing is raised and nothing is thrown: the
// companions build on it.
#ifndef PAWEDGE_INPUT_PROBLEM_FILE_READER_H_
#define PAWEDGE_INPUT_PROBLEM_FILE_READER_H_

#include <cstddef>
#include <memory>
#include <string>

#include "method/problem.h"
#include "status/status.h"

// Why a file whose reading ends (next() false, status ok) before its first problem
// holds nothing to check or draw: the tools say it in these words.
inline constexpr char kNoProblemText[] =
    "the file holds no problem: it is a single line, and a problem line follows a separator "
    "line (only a line feed ends a line; a carriage return alone does not)";

// Why a file with not a byte in it holds nothing to check or draw.
inline constexpr char kEmptyFileText[] = "the file holds no problem: it is empty";

// A separator line keeps at most this many bytes of itself as a title.
inline constexpr std::size_t kKeptSeparatorBytes = 4096;

// One problem as its file holds it.
struct ProblemRecord {
  ProblemInput values;
  std::string separator;  // the line before it, without its line end, cut to kKeptSeparatorBytes
  bool separatorCut = false;  // the line was longer: separator holds its first bytes only
  std::string line;       // the problem line's first kProblemLineColumns bytes: all its fields
  int lineNumber = 0;     // of the problem line, from 1; the separator is the line before
};

class ProblemFileReader {
 public:
  // Opens path for reading. Returns false with *status on failure: the
  // path and the system's words (userMessage: "cannot open PATH: ...").
  bool open(const std::string& path, Status* status);

  // Reads the next separator and problem line. Returns true for a problem.
  // Returns false with *status ok when the file ended where a problem line
  // was due (all read), and false with *status failed when nothing more can
  // be read: its condition is the one pawedge would raise, its userMessage
  // the one-line message ("PATH:4:11: field 3 (YC) is not a number",
  // "cannot read PATH: Is a directory").
  // Precondition: open succeeded, no earlier call returned false, and
  // *status is ok.
  bool next(ProblemInput* problem, Status* status);
  bool next(ProblemRecord* record, Status* status);

  // After next() failed: true when the file ended right after a
  // problem line, where the separator line of a further problem was due.
  // pawedge analyses every problem of such a file, then ends with its
  // end-of-file condition.
  bool endedAfterProblemLine() const { return endedAfterProblemLine_; }
  // After next() failed: true when the file held no line at all (pawedge
  // meets the end of the file at its first separator line). The companions
  // take it as a file without problems.
  bool endedEmpty() const { return endedEmpty_; }

  ProblemFileReader();
  ~ProblemFileReader();

 private:
  class CountingSource;
  std::unique_ptr<CountingSource> source_;
  std::string path_;
  bool endedAfterProblemLine_ = false;
  bool endedEmpty_ = false;
};

#endif  // PAWEDGE_INPUT_PROBLEM_FILE_READER_H_
