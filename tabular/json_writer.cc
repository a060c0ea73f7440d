/*
 * Builds JSON rows with an order-keeping object type, so members come out in the order they are
 * set, which is column order. valueOf maps each Field kind to a JSON value. appendRow builds one
 * object per call, with an optional nested array of objects, and writes it on its own line. The
 * empty_ flag decides whether a row needs a comma before it and how appendEnd closes the array.
 */
#include "tabular/json_writer.h"

#include <nlohmann/json.hpp>

#include "text/utf8_repair.h"

namespace {

using Json = nlohmann::ordered_json;

Json valueOf(const Field& f) {
  switch (f.kind) {
    case Field::Kind::kText:
      return repairUtf8(f.text);
    case Field::Kind::kInteger:
      return f.integer;
    case Field::Kind::kBoolean:
      return f.boolean;
    case Field::Kind::kNumber:
      return f.number;  // the library writes a non-finite number as null
    case Field::Kind::kAbsent:
      return nullptr;
    case Field::Kind::kList: {
      Json codes = Json::array();
      for (const std::string& c : *f.list) codes.push_back(c);
      return codes;
    }
  }
  return nullptr;
}

}  // namespace

std::string jsonString(std::string_view s) { return Json(repairUtf8(s)).dump(); }

void JsonRowsWriter::appendRow(std::string* out, const std::vector<std::string_view>& names,
                               const std::vector<Field>& fields, const NestedRows* nested) {
  Json object = Json::object();
  // names must have at least as many entries as fields; any extra names are ignored.
  for (std::size_t i = 0; i < fields.size(); ++i) object[std::string(names[i])] = valueOf(fields[i]);
  if (nested != nullptr) {
    Json rows = Json::array();
    for (const std::vector<Field>& row : nested->rows) {
      Json inner = Json::object();
      for (std::size_t i = 0; i < row.size(); ++i) {
        inner[std::string(nested->names[i])] = valueOf(row[i]);
      }
      rows.push_back(std::move(inner));
    }
    object[std::string(nested->name)] = std::move(rows);
  }
  *out += empty_ ? "\n" : ",\n";
  *out += object.dump();
  empty_ = false;
}

void JsonRowsWriter::appendEnd(std::string* out) const {
  *out += empty_ ? "]" : "\n]";
  *out += closing_;
  *out += '\n';
}
