// A LineSource over bytes held in memory: for tests, the fuzzer and any tool
// that has a whole input at hand.
#ifndef PAWEDGE_TESTS_STRING_LINE_SOURCE_H_
#define PAWEDGE_TESTS_STRING_LINE_SOURCE_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "input/line_source.h"

class StringLineSource final : public LineSource {
 public:
  // text must outlive the source; it is not copied.
  StringLineSource(std::string_view text, int unit, std::string fileName)
      : text_(text), unit_(unit), fileName_(std::move(fileName)) {}

  bool readLine(char* buf, std::size_t keep, std::size_t* length,
                Status* status) override;
  int unit() const override { return unit_; }
  const std::string& fileName() const override { return fileName_; }

  // How many lines were delivered, and the largest keep any read asked for.
  int linesRead() const { return linesRead_; }
  std::size_t largestKeep() const { return largestKeep_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
  int unit_;
  std::string fileName_;
  int linesRead_ = 0;
  std::size_t largestKeep_ = 0;
};

#endif  // PAWEDGE_TESTS_STRING_LINE_SOURCE_H_
