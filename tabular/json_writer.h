// JSON as the companion tools write it: rows as objects, one a line, in an
// array that may stand inside an enclosing object; members in column
// order; numbers in shortest round-trip form and null for the non-finite
// and the absent; text repaired to UTF-8. Rows are appended as they come.
#ifndef PAWEDGE_TABULAR_JSON_WRITER_H_
#define PAWEDGE_TABULAR_JSON_WRITER_H_

#include <string>
#include <string_view>
#include <vector>

#include "tabular/field.h"

// The JSON string for the bytes of s (repaired to UTF-8).
std::string jsonString(std::string_view s);

// A member of a row that holds an array of objects of its own: names[i]
// holds rows[k][i].
struct NestedRows {
  std::string_view name;
  std::vector<std::string_view> names;
  std::vector<std::vector<Field>> rows;
};

class JsonRowsWriter {
 public:
  // opening: the text up to and including the array's '[' ("[" for a bare
  // array); closing: the text after its ']' (empty for a bare array).
  JsonRowsWriter(std::string opening, std::string closing)
      : opening_(std::move(opening)), closing_(std::move(closing)) {}

  void appendBegin(std::string* out) const { *out += opening_; }

  // One object: names[i] holds fields[i].
  // nested, when not null, is one more member, after the fields.
  void appendRow(std::string* out, const std::vector<std::string_view>& names,
                 const std::vector<Field>& fields, const NestedRows* nested = nullptr);

  // The end of the array and of the text, with a final line feed.
  void appendEnd(std::string* out) const;

 private:
  std::string opening_, closing_;
  bool empty_ = true;
};

#endif  // PAWEDGE_TABULAR_JSON_WRITER_H_
