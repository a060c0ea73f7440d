#include "input/line_hazards.h"

#include "input/problem_fields.h"
#include "input/problem_line.h"

namespace {

bool isLeadingSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when the mantissa of a convertible field has a digit other than 0
// and no decimal point. The mantissa ends where an exponent begins (a
// letter or a sign after it started); INF and NAN have no digits.
bool hasImpliedDecimals(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isLeadingSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool nonZeroDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') return false;
    if (c >= '1' && c <= '9') {
      nonZeroDigit = true;
    } else if (c != '0' && c != ' ') {
      break;
    }
  }
  return nonZeroDigit;
}

}  // namespace

std::vector<LineHazard> problemLineHazards(std::string_view line) {
  const ProblemLineFields fields = splitProblemLine(line, FileLayout);
  std::vector<LineHazard> hazards;
  for (int i = 0; i < kProblemFieldCount; ++i) {
    if (kProblemFields[i].file.impliedDecimals > 0 && hasImpliedDecimals(fields[i].text)) {
      hazards.push_back({LineHazardKind::kImpliedDecimals, i});
    }
    if (i > 0 && fields[i - 1].fullWidth && fields[i].endedByComma && fields[i].text.empty()) {
      hazards.push_back({LineHazardKind::kCommaShift, i});
    }
  }
  return hazards;
}
