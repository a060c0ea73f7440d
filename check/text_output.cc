/*
 * Writes the terminal form of the rows: an aligned table of every column, then one explanation
 * line per warning, then a count line. The column widths are computed over every cell before any
 * line is written, so every row must be at hand. The header's alignment follows the first row that
 * holds a problem.
 */
#include <algorithm>

#include "check/columns.h"
#include "check/output_formats.h"
#include "tabular/text_table.h"

void writeText(const std::vector<CheckedProblem>& rows, std::string* out) {
  const std::vector<std::string_view> names = columnNames();
  // Every row is at hand: the widths are those of the widest cells.
  std::vector<std::vector<TextCell>> table;
  // One extra line for the header.
  table.reserve(rows.size() + 1);
  table.emplace_back();
  for (const std::string_view name : names) table[0].push_back({std::string(name), false});
  std::vector<std::string> codes;
  for (const CheckedProblem& p : rows) {
    table.emplace_back();
    for (const Field& f : rowFields(p, &codes)) table.back().push_back(textCellOf(f));
  }
  std::vector<std::size_t> widths(names.size());
  for (const std::vector<TextCell>& line : table) {
    // A column is as wide as its widest cell, the header included.
    for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], textWidth(line[i]));
  }
  // Numbers line up under right-aligned names; a row of a file without
  // problems, all absent cells, says nothing about that.
  std::size_t model = 1;
  while (model < table.size() && rows[model - 1].noProblem) ++model;
  // The model is the first row that holds a problem. For rows [no problem, problem], model is 2;
  // if every row lacks a problem, model reaches table.size() and every header stays left-aligned.
  for (std::size_t i = 0; i < names.size(); ++i) {
    table[0][i].rightAligned = model < table.size() && table[model][i].rightAligned;
  }
  for (const std::vector<TextCell>& line : table) appendTextLine(out, line, widths);

  std::size_t problems = 0, flagged = 0, empty = 0;
  std::string explanations;
  for (const CheckedProblem& p : rows) {
    // Rows without problems count as files, not problems, and their kNoProblems warning does not
    // make them flagged.
    empty += p.noProblem;
    problems += !p.noProblem;
    flagged += !p.noProblem && !p.warnings.empty();
    for (const Warning& w : p.warnings) {
      explanations += shownText(p.file) + ", line " + std::to_string(p.lineNumber) + ", " +
                      explainWarning(w, p) + "\n";
    }
  }
  // A blank line separates the explanations from the table; with no warnings, none is added.
  if (!explanations.empty()) *out += "\n" + explanations;
  *out += "\n" + std::to_string(problems) + (problems == 1 ? " problem, " : " problems, ") +
          std::to_string(flagged) + " with warnings";
  // Only mentioned when at least one file held no problem.
  if (empty > 0) {
    *out += ", " + std::to_string(empty) + (empty == 1 ? " file" : " files") + " without any";
  }
  *out += "\n";
}
