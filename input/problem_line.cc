#include "input/problem_line.h"

#include "input/numeric_field.h"

namespace {

// A field never takes more than its width, comma included, so a layout
// reaches no further than the sum of its widths.
constexpr std::size_t columnsOf(LineLayout layout) {
  std::size_t columns = 0;
  for (const ProblemField& field : kProblemFields) columns += (field.*layout).width;
  return columns;
}
static_assert(columnsOf(ScreenLayout) == kProblemLineColumns);
static_assert(columnsOf(FileLayout) == kProblemLineColumns);

}  // namespace

ProblemLineFields splitProblemLine(std::string_view line, LineLayout layout) {
  ProblemLineFields fields;
  std::size_t start = 0;
  for (int i = 0; i < kProblemFieldCount; ++i) {
    const FieldSpec& spec = kProblemFields[i].*layout;
    FieldText& field = fields[i];
    if (start >= line.size()) continue;  // past the end of the line: empty
    // Missing positions past the end of the line are blanks, which the
    // conversion ignores anyway.
    const std::string_view candidate = line.substr(start, spec.width);
    const std::size_t comma = candidate.find(',');
    if (comma != std::string_view::npos) {
      field.text = candidate.substr(0, comma);
      field.endedByComma = true;
      start += comma + 1;
    } else {
      field.text = candidate;
      start += spec.width;
    }
  }
  return fields;
}

bool parseProblemLine(std::string_view line, LineLayout layout,
                      ProblemInput* problem, int* failedField) {
  const ProblemLineFields fields = splitProblemLine(line, layout);
  for (int i = 0; i < kProblemFieldCount; ++i) {
    const ProblemField& field = kProblemFields[i];
    double value = 0.0;
    if (!convertNumericField(fields[i].text, (field.*layout).impliedDecimals, &value)) {
      if (failedField != nullptr) *failedField = i + 1;
      return false;
    }
    problem->*field.member = value;
  }
  return true;
}
