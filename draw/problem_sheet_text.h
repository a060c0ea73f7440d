// The texts of a pawedge problem's sheet beyond the section's labels: the
// title block's and the trial plot's, set before any drawing call with the
// widths of the drawing's own font, so that they can be checked for room
// and cuts. Pure: text widths come from the caller.
#ifndef PAWEDGE_DRAW_PROBLEM_SHEET_TEXT_H_
#define PAWEDGE_DRAW_PROBLEM_SHEET_TEXT_H_

#include <vector>

#include "draw/placed_label.h"
#include "draw/sheet_layout.h"
#include "draw/problem_analysis.h"

struct ProblemSheetText {
  std::vector<PlacedLabel> titleBlock;
  double ruleY = 0;  // the line under the title block's header
  std::vector<PlacedLabel> plot;
};

// title: the separator line as the sheet shows it; source and number: the
// input's stem and the problem's number.
ProblemSheetText layoutProblemSheetText(const ProblemAnalysis& a, const SheetLayout& l,
                                        const std::string& title, const std::string& source,
                                        int number, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_PROBLEM_SHEET_TEXT_H_
