#include <algorithm>
#include <string_view>

#include "check/columns.h"
#include "check/number_text.h"
#include "check/output_formats.h"
#include "text/escape_control_bytes.h"
#include "text/utf8_repair.h"

namespace {

// Bytes from a file or a command line, safe on a terminal.
std::string shown(std::string_view bytes) { return escapeControlBytes(repairUtf8(bytes)); }

struct TextCell {
  std::string text;
  bool rightAligned;
};

TextCell textOf(const Cell& cell, const CheckedProblem& p) {
  switch (cell.kind) {
    case Cell::Kind::kBytes:
      return {shown(cell.bytes), false};
    case Cell::Kind::kInteger:
      return {std::to_string(cell.integer), true};
    case Cell::Kind::kBoolean:
      return {cell.boolean ? "true" : "false", false};
    case Cell::Kind::kNumber:
      return {withDecimals(cell.number, 4), true};
    case Cell::Kind::kAbsent:
      return {"", true};
    case Cell::Kind::kWarnings: {
      std::string codes;
      for (const Warning& w : p.warnings) codes += (codes.empty() ? "" : ";") + warningCode(w);
      return {codes, false};
    }
  }
  return {"", false};
}

void appendPadded(std::string* out, const TextCell& cell, std::size_t width) {
  const std::size_t pad = width - codePointCount(cell.text);
  if (cell.rightAligned) out->append(pad, ' ');
  *out += cell.text;
  if (!cell.rightAligned) out->append(pad, ' ');
}

}  // namespace

void writeText(const std::vector<CheckedProblem>& rows, std::string* out) {
  const std::vector<Column>& columns = outputColumns();
  std::vector<std::vector<TextCell>> table;
  table.reserve(rows.size() + 1);
  std::vector<std::size_t> widths(columns.size());
  table.emplace_back();
  for (const Column& c : columns) table[0].push_back({c.name, false});
  for (const CheckedProblem& p : rows) {
    table.emplace_back();
    for (const Column& c : columns) table.back().push_back(textOf(cellOf(c, p), p));
  }
  for (const std::vector<TextCell>& line : table) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      widths[i] = std::max(widths[i], codePointCount(line[i].text));
    }
  }
  // Numbers line up under right-aligned names.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    table[0][i].rightAligned = table.size() > 1 && table[1][i].rightAligned;
  }
  for (const std::vector<TextCell>& line : table) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) text += "  ";
      appendPadded(&text, line[i], widths[i]);
    }
    text.erase(text.find_last_not_of(' ') + 1);
    *out += text + "\n";
  }

  std::size_t flagged = 0;
  std::string explanations;
  for (const CheckedProblem& p : rows) {
    flagged += !p.warnings.empty();
    for (const Warning& w : p.warnings) {
      explanations += shown(p.file) + ", line " + std::to_string(p.lineNumber) + ", " +
                      explainWarning(w, p) + "\n";
    }
  }
  if (!explanations.empty()) *out += "\n" + explanations;
  *out += "\n" + std::to_string(rows.size()) + (rows.size() == 1 ? " problem, " : " problems, ") +
          std::to_string(flagged) + " with warnings\n";
}
