#include "input/line_hazards.h"

#include "input/numeric_field.h"
#include "input/problem_fields.h"
#include "input/problem_line.h"

std::vector<LineHazard> problemLineHazards(std::string_view line) {
  const ProblemLineFields fields = splitProblemLine(line, FileLayout);
  std::vector<LineHazard> hazards;
  for (int i = 0; i < kProblemFieldCount; ++i) {
    const int impliedDecimals = kProblemFields[i].file.impliedDecimals;
    double value = 0;
    bool scaled = false;
    convertNumericField(fields[i].text, impliedDecimals, &value, &scaled);
    if (impliedDecimals > 0 && scaled) hazards.push_back({LineHazardKind::kImpliedDecimals, i});
    // A field that no comma ended took its whole width: a shorter one is
    // the line's last, and no field after it holds a comma.
    if (i > 0 && !fields[i - 1].endedByComma && fields[i].endedByComma &&
        fields[i].text.empty()) {
      hazards.push_back({LineHazardKind::kCommaShift, i});
    }
  }
  return hazards;
}
