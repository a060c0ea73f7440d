#include "check/check_writer.h"

#include <algorithm>

#include "check/columns.h"
#include "check/toml_wall.h"
#include "check/warnings.h"
#include "tabular/csv_writer.h"
#include "tabular/number_text.h"
#include "tabular/text_table.h"

namespace {

// A number column is as wide as "-1234.5678" or its name.
constexpr std::size_t kNumberWidth = 10;

}  // namespace

CheckWriter::CheckWriter(OutputFormat format, double tolerancePct, TextWidths widths)
    : format_(format), tolerancePct_(tolerancePct), json_("[", "") {
  const std::vector<Column>& columns = outputColumns();
  // The text puts the warnings, of any length, last.
  std::size_t warnings = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (std::string_view(columns[i].name) == "warnings") {
      warnings = i;
    } else {
      textOrder_.push_back(i);
    }
  }
  textOrder_.push_back(warnings);
  for (const std::size_t i : textOrder_) {
    const std::string_view name = columns[i].name;
    std::size_t w = std::max(name.size(), kNumberWidth);
    if (name == "file") w = std::max(name.size(), widths.file);
    if (name == "title") w = std::max(name.size(), widths.title);
    if (name == "problem" || name == "trials" || name == "converged") w = name.size();
    if (name == "warnings") w = 0;
    widths_.push_back(w);
  }
}

void CheckWriter::begin(std::string* out) {
  switch (format_) {
    case OutputFormat::kCsv:
      appendCsvHeader(out, columnNames());
      break;
    case OutputFormat::kJson:
      json_.appendBegin(out);
      break;
    case OutputFormat::kToml:
      appendTomlPreamble(out);
      break;
    case OutputFormat::kText: {
      *out += "pawedge-check: below-max-wedge and below-max-moment flag PAH and MOT more than " +
              shortest(tolerancePct_) + " % below the maximum-thrust wedge's\n\n";
      const std::vector<Column>& columns = outputColumns();
      std::vector<TextCell> header;
      for (const std::size_t i : textOrder_) {
        const std::string_view name = columns[i].name;
        const bool left = name == "file" || name == "title" || name == "converged" ||
                          name == "warnings";
        header.push_back({std::string(name), !left});
      }
      appendTextLine(out, header, widths_);
      break;
    }
  }
}

void CheckWriter::row(std::string* out, const CheckedProblem& p) {
  problems_ += !p.noProblem;
  flagged_ += !p.noProblem && !p.warnings.empty();
  empty_ += p.noProblem;
  switch (format_) {
    case OutputFormat::kCsv:
      appendCsvRecord(out, rowFields(p, &codes_));
      break;
    case OutputFormat::kJson:
      json_.appendRow(out, columnNames(), rowFields(p, &codes_));
      break;
    case OutputFormat::kToml:
      appendTomlWall(out, p);
      break;
    case OutputFormat::kText: {
      const std::vector<Field> fields = rowFields(p, &codes_);
      std::vector<TextCell> cells;
      for (const std::size_t i : textOrder_) cells.push_back(textCellOf(fields[i]));
      appendTextLine(out, cells, widths_);
      for (const Warning& w : p.warnings) {
        *out += "  " + shownText(p.file) +
                (p.lineNumber > 0 ? ", line " + std::to_string(p.lineNumber) : "") + ", " +
                explainWarning(w, p, tolerancePct_) + "\n";
      }
      break;
    }
  }
}

void CheckWriter::end(std::string* out) {
  switch (format_) {
    case OutputFormat::kCsv:
    case OutputFormat::kToml:
      break;
    case OutputFormat::kJson:
      json_.appendEnd(out);
      break;
    case OutputFormat::kText:
      *out += "\n" + std::to_string(problems_) + (problems_ == 1 ? " problem, " : " problems, ") +
              std::to_string(flagged_) + " with warnings";
      if (empty_ > 0) {
        *out += ", " + std::to_string(empty_) + (empty_ == 1 ? " file" : " files") + " without any";
      }
      *out += "\n";
      break;
  }
}
