/*
 * Renders checked problems in the chosen OutputFormat through begin, then row once per problem,
 * then end, each appending to the caller's string. The constructor works out once the order of the
 * wide table's columns (warnings last) and their widths. It also works out which column feeds each
 * item of a text block's result lines and which remaining columns the block shows as extra items.
 * row counts problems, flagged problems and rows for files without problems, and end reports those
 * counts in the text and wide forms.
 */
#include "check/check_writer.h"

#include <algorithm>
#include <span>

#include "check/columns.h"
#include "check/toml_wall.h"
#include "check/warnings.h"
#include "input/problem_fields.h"
#include "tabular/csv_writer.h"
#include "tabular/number_text.h"
#include "tabular/text_block.h"
#include "tabular/text_table.h"

namespace {

// A number column is as wide as "-1234.5678" or its name.
constexpr std::size_t kNumberWidth = 10;

// The result lines of a problem's text block: pawedge's own results, then
// the maximum-thrust wedge's and how far pawedge falls short of it, each
// with its unit (pawedge works in feet and kips).
struct BlockItem {
  // A name not found among columnNames() maps to npos, and the block then skips that item.
  std::string_view column;
  std::string_view unit;
};

// Each of these two arrays becomes one wrapped line of items in a text block.
constexpr BlockItem kPawedgeItems[] = {
    {"converged", ""}, {"trials", ""},   {"THETA", "deg"},     {"PAH", "kip/ft"},
    {"PAV", "kip/ft"}, {"ANGPA", "deg"}, {"MOT", "kip-ft/ft"}, {"XB", "ft"},
    {"plane_deg", "deg"}};
constexpr BlockItem kMaximumItems[] = {
    {"max_PAH", "kip/ft"}, {"max_plane_deg", "deg"}, {"max_ybar", "ft"},
    {"max_MOT", "kip-ft/ft"}, {"deviation_pct", "%"}, {"mot_deviation_pct", "%"}};

// itemColumns_ follows these arrays flattened in order, so blockColumnNames and appendBlock must
// walk them the same way.
constexpr std::span<const BlockItem> kBlockLines[] = {kPawedgeItems, kMaximumItems};

// The columns a block shows in its header and its warnings instead.
constexpr std::string_view kHeaderColumns[] = {"file", "problem", "title", "warnings"};

// "w.dat, line 4", or the name alone where there is no line.
std::string whereOf(const CheckedProblem& p) {
  // A line number of 0 or less is left out, so "w.dat" with no line gives just "w.dat".
  return shownText(p.file) + (p.lineNumber > 0 ? ", line " + std::to_string(p.lineNumber) : "");
}

}  // namespace

// Walks kBlockLines in order: the nine pawedge items, then the six maximum-thrust items, fifteen
// names in all.
std::vector<std::string_view> blockColumnNames() {
  std::vector<std::string_view> names;
  for (const std::span<const BlockItem> line : kBlockLines) {
    for (const BlockItem& i : line) names.push_back(i.column);
  }
  return names;
}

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
  // Putting warnings last keeps a long warning cell from pushing the aligned columns after it.
  textOrder_.push_back(warnings);
  for (const std::size_t i : textOrder_) {
    const std::string_view name = columns[i].name;
    // Number columns take 10 or their name's length, whichever is more. file and title take the
    // measured widths, problem, trials and converged only their name's length, and warnings 0.
    std::size_t w = std::max(name.size(), kNumberWidth);
    if (name == "file") w = std::max(name.size(), widths.file);
    if (name == "title") w = std::max(name.size(), widths.title);
    if (name == "problem" || name == "trials" || name == "converged") w = name.size();
    if (name == "warnings") w = 0;
    widths_.push_back(w);
  }
  // names is indexed like columns, as names[i] below stands for columns[i].
  const std::vector<std::string_view>& names = columnNames();
  for (const std::string_view name : blockColumnNames()) {
    const auto at = std::find(names.begin(), names.end(), name);
    itemColumns_.push_back(at == names.end() ? std::string_view::npos : at - names.begin());
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const bool placed = std::find(itemColumns_.begin(), itemColumns_.end(), i) != itemColumns_.end();
    const bool header = std::find(std::begin(kHeaderColumns), std::end(kHeaderColumns),
                                  names[i]) != std::end(kHeaderColumns);
    // Columns that carry an input are left out, because appendBlock prints every input from
    // kProblemFields.
    if (!placed && !header && columns[i].input == nullptr) otherColumns_.push_back(i);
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
    case OutputFormat::kText:
      // The text form wraps the tolerance line with a continuation indent of 2; a tolerance of 2
      // shows as "2 %".
      appendWrapped(out, "",
                    "pawedge-check: below-max-wedge and below-max-moment flag PAH and MOT more "
                    "than " + shortest(tolerancePct_) + " % below the maximum-thrust wedge's",
                    2);
      break;
    case OutputFormat::kWide: {
      *out += "pawedge-check: below-max-wedge and below-max-moment flag PAH and MOT more than " +
              shortest(tolerancePct_) + " % below the maximum-thrust wedge's\n\n";
      const std::vector<Column>& columns = outputColumns();
      std::vector<TextCell> header;
      for (const std::size_t i : textOrder_) {
        const std::string_view name = columns[i].name;
        // The cell flag is set for every column but these four text columns, which are the only
        // ones it leaves clear.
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
  // A row for a file without problems counts only in empty_. flagged_ counts only real problems
  // that carry warnings.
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
    case OutputFormat::kText:
      appendBlock(out, p);
      break;
    case OutputFormat::kWide: {
      const std::vector<Field> fields = rowFields(p, &codes_);
      std::vector<TextCell> cells;
      for (const std::size_t i : textOrder_) cells.push_back(textCellOf(fields[i]));
      appendTextLine(out, cells, widths_);
      // Each warning goes on its own line under the row, indented two spaces and led by the same
      // file and line text as whereOf.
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
    // csv and toml need nothing after their last row.
    case OutputFormat::kCsv:
    case OutputFormat::kToml:
      break;
    case OutputFormat::kJson:
      json_.appendEnd(out);
      break;
    case OutputFormat::kText:
    case OutputFormat::kWide:
      *out += "\n" + std::to_string(problems_) + (problems_ == 1 ? " problem, " : " problems, ") +
              std::to_string(flagged_) + " with warnings";
      if (empty_ > 0) {
        *out += ", " + std::to_string(empty_) + (empty_ == 1 ? " file" : " files") + " without any";
      }
      *out += "\n";
      break;
  }
}

void CheckWriter::appendBlock(std::string* out, const CheckedProblem& p) const {
  *out += '\n';
  // A file without problems shows only its warnings, with no header, results or inputs.
  if (p.noProblem) {
    for (const Warning& w : p.warnings) {
      appendWrapped(out, kResultLead, whereOf(p) + ", " + explainWarning(w, p, tolerancePct_),
                    kContinuedIndent);
    }
    return;
  }
  // The title wraps under itself, whole, and the file and line follow it.
  const std::string lead = "problem " + std::to_string(p.problem) + "  ";
  // With problem 3 the lead "problem 3  " is 11 columns wide, and each wrapped title line is
  // indented by that much.
  appendWrapped(out, lead, p.title.empty() ? whereOf(p) : shownText(p.title) + "  " + whereOf(p),
                lead.size());

  // A local codes vector is used because this method is const and cannot touch codes_.
  std::vector<std::string> codes;
  const std::vector<Field> fields = rowFields(p, &codes);
  const std::vector<Column>& columns = outputColumns();
  std::size_t k = 0;
  for (const std::span<const BlockItem> line : kBlockLines) {
    std::vector<std::string> items;
    for (const BlockItem& i : line) {
      const std::size_t c = itemColumns_[k++];
      // Absent fields and unmatched names are dropped, so a result line may hold fewer items than
      // its array.
      if (c == std::string_view::npos || fields[c].kind == Field::Kind::kAbsent) continue;
      items.push_back(blockItem(i.column, textCellOf(fields[c]).text, i.unit));
    }
    appendItems(out, kResultLead, items, kContinuedIndent);
  }
  std::vector<std::string> others;
  for (const std::size_t c : otherColumns_) {
    if (fields[c].kind != Field::Kind::kAbsent) {
      others.push_back(blockItem(columns[c].name, textCellOf(fields[c]).text, ""));
    }
  }
  appendItems(out, kResultLead, others, kContinuedIndent);
  // The inputs as the file gives them (the shortest text that reads back
  // as the number), with their units.
  std::vector<std::string> inputs;
  for (const ProblemField& f : kProblemFields) {
    // f.member is a pointer to a member of the problem's inputs, so each named field is read from
    // p.in.
    inputs.push_back(blockItem(f.name, shortest(p.in.*f.member), f.unit));
  }
  appendItems(out, kInputLead, inputs, kInputLead.size());
  // The warnings come last, after the inputs, each wrapped on its own line.
  for (const Warning& w : p.warnings) {
    appendWrapped(out, "  warning: ", explainWarning(w, p, tolerancePct_), kContinuedIndent);
  }
}
