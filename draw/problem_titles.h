// The titles of an input file's problems: the separator line before each
// problem line, read from the file a second time, in step with the
// problem reader. The problem reader drops the separator lines, so they
// are read here on their own descriptor.
#ifndef PAWEDGE_DRAW_PROBLEM_TITLES_H_
#define PAWEDGE_DRAW_PROBLEM_TITLES_H_

#include <memory>
#include <string>

class FileLineReader;

class ProblemTitles {
 public:
  // The bytes of a separator line kept for its title; the rest is dropped.
  static constexpr std::size_t kKeep = 1024;

  // Opens path for reading. Only a regular file is read: a second reader
  // of a pipe or a device would take lines from the problem reader. A file
  // that cannot be read gives empty titles; the problem reader reports
  // why it cannot be read.
  explicit ProblemTitles(const std::string& path);
  ~ProblemTitles();

  // The title of the next problem, as drawingTitle makes it; empty when
  // there is none to be read. Consumes the separator and the problem line.
  std::string next();

 private:
  std::unique_ptr<FileLineReader> reader_;
};

#endif  // PAWEDGE_DRAW_PROBLEM_TITLES_H_
