// What one read of a line gives.
#ifndef PAWEDGE_PLATFORM_LINE_READ_H_
#define PAWEDGE_PLATFORM_LINE_READ_H_

enum class LineRead {
  kLine,    // a line was read
  kEnd,     // no byte was left when the line was asked for
  kFailed,  // read(2) failed; the reader gives its errno
};

#endif  // PAWEDGE_PLATFORM_LINE_READ_H_
