#include "input/problem_line.h"

#include "input/numeric_field.h"

constexpr FieldSpec ScreenLayout[9] = {
    {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0},  // XA YA YC XG YG, feet
    {5, 3}, {7, 4}, {7, 4}, {6, 3},          // GAMMA PHI BETA WSC
};

constexpr FieldSpec FileLayout[9] = {
    {7, 3}, {7, 3}, {7, 3}, {7, 3}, {7, 3},  // XA YA YC XG YG, thousandths
    {5, 3}, {7, 4}, {7, 4}, {6, 3},          // GAMMA PHI BETA WSC
};

namespace {

// A field never takes more than its width, comma included, so a layout
// reaches no further than the sum of its widths.
constexpr std::size_t columnsOf(const FieldSpec (&layout)[9]) {
  std::size_t columns = 0;
  for (const FieldSpec& field : layout) columns += field.width;
  return columns;
}
static_assert(columnsOf(ScreenLayout) == kProblemLineColumns);
static_assert(columnsOf(FileLayout) == kProblemLineColumns);

// The members of ProblemInput in the order of the fields.
constexpr double ProblemInput::*kFieldMembers[9] = {
    &ProblemInput::XA,    &ProblemInput::YA,  &ProblemInput::YC,
    &ProblemInput::XG,    &ProblemInput::YG,  &ProblemInput::GAMMA,
    &ProblemInput::PHI,   &ProblemInput::BETA, &ProblemInput::WSC,
};

}  // namespace

bool parseProblemLine(std::string_view line, const FieldSpec (&layout)[9],
                      ProblemInput* problem, int* failedField) {
  std::size_t start = 0;
  for (int i = 0; i < 9; ++i) {
    std::string_view field;
    if (start < line.size()) {
      // Missing positions past the end of the line are blanks, which the
      // conversion ignores anyway.
      std::string_view candidate = line.substr(start, layout[i].width);
      const std::size_t comma = candidate.find(',');
      if (comma != std::string_view::npos) {
        field = candidate.substr(0, comma);
        start += comma + 1;
      } else {
        field = candidate;
        start += layout[i].width;
      }
    }
    double value = 0.0;
    if (!convertNumericField(field, layout[i].impliedDecimals, &value)) {
      if (failedField != nullptr) *failedField = i + 1;
      return false;
    }
    problem->*kFieldMembers[i] = value;
  }
  return true;
}
