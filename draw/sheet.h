// Everything one drawing shows, worked out before any drawing call: the
// analysis, the section in feet, the warnings and the layout on the page.
#ifndef PAWEDGE_DRAW_SHEET_H_
#define PAWEDGE_DRAW_SHEET_H_

#include <string>
#include <string_view>
#include <vector>

#include "draw/problem_analysis.h"
#include "draw/problem_sheet_text.h"
#include "draw/section_geometry.h"
#include "draw/sheet_layout.h"

struct Sheet {
  std::string source;  // the input file's stem, as drawableText
  std::string title;   // the separator line before the problem (drawingTitle)
  int number = 0;      // the problem's number in its file, from 1
  ProblemAnalysis analysis;
  SectionGeometry section;
  std::vector<std::string> warnings;
  SheetLayout layout;
  std::vector<PlacedLabel> warningLabels;  // the warnings' lines in their box
  ProblemSheetText text;                   // the title block's and the plot's
};

// Runs the search on the problem and lays out its drawing, its text as
// `measure` sets it. title: as drawingTitle makes it; line: the problem
// line as its file holds it.
Sheet buildSheet(const ProblemInput& in, std::string_view source, int number,
                 const TextMeasure& measure, std::string_view title = {},
                 std::string_view line = {});

#endif  // PAWEDGE_DRAW_SHEET_H_
