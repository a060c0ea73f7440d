// One cell of a row of a companion tool's output, as the CSV, JSON and
// text writers take it. A field refers to its text and list; they must
// outlive it.
#ifndef PAWEDGE_TABULAR_FIELD_H_
#define PAWEDGE_TABULAR_FIELD_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Field {
  enum class Kind {
    kText,     // bytes from a file or a command line (repaired to UTF-8 when written)
    kInteger,
    kBoolean,
    kNumber,
    kAbsent,   // no value: empty in CSV, null in JSON
    kList,     // codes: joined by ';' in CSV and text, an array in JSON
  };
  Kind kind = Kind::kAbsent;
  std::string_view text{};
  long long integer = 0;
  bool boolean = false;
  double number = 0.0;
  const std::vector<std::string>* list = nullptr;
  // Text only: the wide text table cuts it to this many columns; 0: never.
  std::size_t textWidth = 0;

  static Field Text(std::string_view s, std::size_t textWidth = 0) {
    return {.kind = Kind::kText, .text = s, .textWidth = textWidth};
  }
  static Field Integer(long long v) { return {.kind = Kind::kInteger, .integer = v}; }
  static Field Boolean(bool v) { return {.kind = Kind::kBoolean, .boolean = v}; }
  static Field Number(double v) { return {.kind = Kind::kNumber, .number = v}; }
  static Field Absent() { return {}; }
  static Field List(const std::vector<std::string>* codes) {
    return {.kind = Kind::kList, .list = codes};
  }
};

#endif  // PAWEDGE_TABULAR_FIELD_H_
