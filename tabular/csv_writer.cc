/*
 * Builds CSV by appending to the caller's string: a header of names as given, then records whose
 * fields are written by kind, each line ending in CRLF.
 */
#include "tabular/csv_writer.h"

#include "tabular/number_text.h"
#include "text/utf8_repair.h"

void appendCsvField(std::string* out, std::string_view s) {
  // Only a comma, a quote, CR or LF forces quoting; every other byte, a tab included, passes
  // through as it is.
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) {
    *out += s;
    return;
  }
  *out += '"';
  for (const char c : s) {
    if (c == '"') *out += '"';
    *out += c;
  }
  *out += '"';
}

void appendCsvHeader(std::string* out, const std::vector<std::string_view>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) *out += ',';
    *out += names[i];
  }
  *out += "\r\n";
}

void appendCsvRecord(std::string* out, const std::vector<Field>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) *out += ',';
    const Field& f = fields[i];
    switch (f.kind) {
      case Field::Kind::kText:
        // Text is repaired to UTF-8 before the quoting check, so a replacement character can sit
        // inside a quoted field.
        appendCsvField(out, repairUtf8(f.text));
        break;
      case Field::Kind::kInteger:
        *out += std::to_string(f.integer);
        break;
      case Field::Kind::kBoolean:
        *out += f.boolean ? "true" : "false";
        break;
      case Field::Kind::kNumber:
        appendShortest(out, f.number);
        break;
      // An absent field writes nothing, which leaves two separators side by side.
      case Field::Kind::kAbsent:
        break;
      case Field::Kind::kList:
        for (std::size_t k = 0; k < f.list->size(); ++k) {
          if (k > 0) *out += ';';
          *out += (*f.list)[k];
        }
        break;
    }
  }
  *out += "\r\n";
}
