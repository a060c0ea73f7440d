/*
 * Fills a Sheet step by step, each step reading what the earlier ones stored: the analysis, the
 * section, the warnings, then the layout and the text placed in it.
 */
#include "draw/sheet.h"

#include "draw/drawing_title.h"
#include "draw/sheet_warnings.h"

Sheet buildSheet(const ProblemInput& in, std::string_view source, int number,
                 const TextMeasure& measure, std::string_view title, std::string_view line) {
  Sheet s;
  s.source = drawableText(source);
  s.title = title;
  s.number = number;
  s.analysis = analyseProblem(in);
  s.section = buildSectionGeometry(s.analysis);
  s.warnings = sheetWarnings(s.analysis, line);
  const std::vector<std::string> lines = warningLines(s.warnings, measure);
  // The warning box grows with the wrapped line count, so the lines are wrapped first.
  s.layout = layoutSheet(s.analysis, s.section, lines.size());
  s.warningLabels = warningLabels(s.layout.warningBox, lines, measure);
  s.text = layoutProblemSheetText(s.analysis, s.layout, s.title, s.source, number, measure);
  return s;
}
