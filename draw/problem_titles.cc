/*
 * Reads each problem's title from the separator line before it, on a descriptor of its own, and
 * keeps in step with the problem reader by consuming two lines per call. Once a read fails the
 * reader is dropped, and every later call returns empty.
 */
#include "draw/problem_titles.h"

#include <filesystem>
#include <string_view>

#include "draw/drawing_title.h"
#include "platform/file_line_reader.h"
#include "platform/file_open.h"
#include "platform/file_system.h"

ProblemTitles::ProblemTitles(const std::string& path) {
  // Asked before the open too: opening a FIFO whose writer has gone waits
  // for the next writer.
  std::error_code unused;
  if (!std::filesystem::is_regular_file(path, unused)) return;
  const OpenedFile file = openFile(path, OpenHow::kExistingReadOnly);
  if (file.fd < 0) return;
  if (!file.regular) {
    closeDescriptor(file.fd);
    return;
  }
  reader_ = std::make_unique<FileLineReader>(file.fd);
}

ProblemTitles::~ProblemTitles() = default;

std::string ProblemTitles::next() {
  if (!reader_) return "";
  char line[kKeep];
  std::size_t length = 0;
  int error = 0;
  if (reader_->readLine(line, sizeof line, &length, &error) != LineRead::kLine) {
    reader_.reset();
    return "";
  }
  const std::string title = drawingTitle(std::string_view(line, length));
  char unused = 0;
  // A zero-byte buffer keeps nothing of the problem line; the line is read only to stay in step.
  if (reader_->readLine(&unused, 0, &length, &error) != LineRead::kLine) reader_.reset();
  return title;
}
