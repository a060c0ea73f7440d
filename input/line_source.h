// A channel that delivers lines: the boundary between the readers and the
// channels that own the open files and standard input.
#ifndef PAWEDGE_INPUT_LINE_SOURCE_H_
#define PAWEDGE_INPUT_LINE_SOURCE_H_

#include <cstddef>
#include <string>

#include "status/status.h"

// The input file's unit number, as diagnostics show it: the program's input
// channel and the drawing tool's reader both name it.
inline constexpr int kInputFileUnit = 7;

// The Status* a reader passes to have a failure raised, not reported.
inline constexpr Status* kRaiseOnFailure = nullptr;

class LineSource {
 public:
  // Reads the next line: the bytes up to, not including, the next line
  // feed; a carriage return directly before that line feed, or as the very
  // last byte of the source, is not part of the line. Stores the first
  // min(length, keep) bytes of the line in buf and sets *length to that
  // count; the rest of the line is consumed and dropped, so a line of any
  // length costs no more memory than keep bytes. Never takes more than the
  // one line from the source.
  //
  // Returns false at end of input (no byte left when the line was asked
  // for), leaving *status as it was. A failed read raises error-during-read
  // on this channel when status is kRaiseOnFailure, so that a traceback
  // starts in the source; otherwise it fills *status (the condition, the
  // file name and the errno) and returns false.
  virtual bool readLine(char* buf, std::size_t keep, std::size_t* length, Status* status) = 0;

  // The channel's identity for diagnostics: unit number and file name
  // ("CONIN$" or a full path name).
  virtual int unit() const = 0;
  virtual const std::string& fileName() const = 0;

 protected:
  ~LineSource() = default;
};

#endif  // PAWEDGE_INPUT_LINE_SOURCE_H_
