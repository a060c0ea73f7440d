/*
 * Encodes one record into the caller's buffer: a plain record whole with CR LF, a carriage-control
 * record with its first character choosing what goes before the rest; nothing is written to a file
 * or remembered here.
 */
#include "report/carriage_control.h"

#include <cstring>

std::size_t encodePlainRecord(std::string_view record, char* out) {
  std::memcpy(out, record.data(), record.size());
  out[record.size()] = '\r';
  out[record.size() + 1] = '\n';
  return record.size() + 2;
}

std::size_t encodeCarriageControlRecord(std::string_view record, bool lineOpen,
                                        char* out) {
  // An empty record takes the blank's default branch, so it gets a newline only when a line is
  // open, then a carriage return: "" with lineOpen true gives "\n\r".
  const char control = record.empty() ? ' ' : record.front();
  const std::string_view rest = record.empty() ? record : record.substr(1);

  // What goes before the rest of the record, and whether a carriage return
  // follows it.
  std::size_t n = 0;
  bool carriageReturn = true;
  switch (control) {
    case '0':
      if (lineOpen) out[n++] = '\n';
      out[n++] = '\n';
      break;
    case '1':
      out[n++] = '\f';
      break;
    case '+':
      break;
    case '$':
      if (lineOpen) out[n++] = '\n';
      carriageReturn = false;
      break;
    case '\0':
      carriageReturn = false;
      break;
    default:
      if (lineOpen) out[n++] = '\n';
      break;
  }
  std::memcpy(out + n, rest.data(), rest.size());
  n += rest.size();
  // Only '$' and NUL leave out the '\r'; '+' adds nothing before the text, so it overprints the
  // line the last '\r' returned to.
  if (carriageReturn) out[n++] = '\r';
  return n;
}

std::string_view carriageControlClose(bool lineOpen) {
  return lineOpen ? std::string_view("\n") : std::string_view();
}
