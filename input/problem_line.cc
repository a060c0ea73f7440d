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

bool parseProblemLine(std::string_view line, LineLayout layout,
                      ProblemInput* problem, int* failedField) {
  std::size_t start = 0;
  for (int i = 0; i < kProblemFieldCount; ++i) {
    const ProblemField& field = kProblemFields[i];
    const FieldSpec& spec = field.*layout;
    std::string_view text;
    if (start < line.size()) {
      // Missing positions past the end of the line are blanks, which the
      // conversion ignores anyway.
      std::string_view candidate = line.substr(start, spec.width);
      const std::size_t comma = candidate.find(',');
      if (comma != std::string_view::npos) {
        text = candidate.substr(0, comma);
        start += comma + 1;
      } else {
        text = candidate;
        start += spec.width;
      }
    }
    double value = 0.0;
    if (!convertNumericField(text, spec.impliedDecimals, &value)) {
      if (failedField != nullptr) *failedField = i + 1;
      return false;
    }
    problem->*field.member = value;
  }
  return true;
}
