#include <algorithm>
#include <string_view>

#include "check/columns.h"
#include "check/number_text.h"
#include "check/output_formats.h"
#include "text/terminal_text.h"
#include "text/utf8_repair.h"

namespace {

// Bytes from a file or a command line, safe on a terminal; cut to `width`
// characters unless it is 0.
std::string shown(std::string_view bytes, std::size_t width = 0) {
  const std::string text = repairUtf8(bytes);
  return width == 0 ? escapeForTerminal(text) : escapeForTerminal(text, width);
}

struct TextCell {
  std::string text;
  bool rightAligned;
};

TextCell textOf(const Column& column, const CheckedProblem& p) {
  const Cell cell = cellOf(column, p);
  switch (cell.kind) {
    case Cell::Kind::kBytes:
      return {shown(cell.bytes, column.textWidth), false};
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
    for (const Column& c : columns) table.back().push_back(textOf(c, p));
  }
  for (const std::vector<TextCell>& line : table) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      widths[i] = std::max(widths[i], codePointCount(line[i].text));
    }
  }
  // Numbers line up under right-aligned names; a row of a file without
  // problems, all absent cells, says nothing about that.
  std::size_t model = 1;
  while (model < table.size() && rows[model - 1].noProblem) ++model;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    table[0][i].rightAligned = model < table.size() && table[model][i].rightAligned;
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

  std::size_t problems = 0, flagged = 0, empty = 0;
  std::string explanations;
  for (const CheckedProblem& p : rows) {
    empty += p.noProblem;
    problems += !p.noProblem;
    flagged += !p.noProblem && !p.warnings.empty();
    for (const Warning& w : p.warnings) {
      explanations += shown(p.file) + ", line " + std::to_string(p.lineNumber) + ", " +
                      explainWarning(w, p) + "\n";
    }
  }
  if (!explanations.empty()) *out += "\n" + explanations;
  *out += "\n" + std::to_string(problems) + (problems == 1 ? " problem, " : " problems, ") +
          std::to_string(flagged) + " with warnings";
  if (empty > 0) {
    *out += ", " + std::to_string(empty) + (empty == 1 ? " file" : " files") + " without any";
  }
  *out += "\n";
}
