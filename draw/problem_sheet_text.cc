/*
 * Sets the words of a problem sheet's title block and trial plot as PlacedLabels, at fixed offsets
 * from the SheetLayout's rectangles. setTitleBlock stacks its lines by advancing one running
 * baseline y, so where each part sits depends on the lines before it, and it stores the rule's
 * height in ruleY. setPlot places the plot's title, legend, notes, tick figures and axis names
 * around l.plotArea.
 */
#include "draw/problem_sheet_text.h"

#include <string>

#include "draw/label_placer.h"
#include "draw/text_wrap.h"
#include "draw/title_block.h"

namespace {

constexpr double kRow = 11.5;  // the title block's line spacing, points
constexpr double kText = 9.0;  // its rows' size
constexpr double kTickSize = 7.5, kNameSize = 8.0;

// label | value (right-aligned) | unit, from baseline *y.
void setRows(const Rect& box, const std::vector<TitleRow>& rows, double* y,
             const TextMeasure& measure, std::vector<PlacedLabel>* labels) {
  // Columns are measured from the box's left: the label starts at 12, the value ends at 150, and
  // the unit starts 6 points past that at 156. A row without a unit still advances y by kRow.
  const double labelX = box.x + 12, valueX = box.x + 150, unitX = box.x + 156;
  for (const TitleRow& r : rows) {
    labels->push_back(
        setText(LabelRole::kText, r.label, kText, false, {labelX, *y}, TextAnchor::kLeft, measure));
    labels->push_back(
        setText(LabelRole::kText, r.value, kText, false, {valueX, *y}, TextAnchor::kRight, measure));
    if (!r.unit.empty()) {
      labels->push_back(setText(LabelRole::kMuted, r.unit, kText, false, {unitX, *y},
                                TextAnchor::kLeft, measure));
    }
    *y += kRow;
  }
}

void setTitleBlock(const ProblemAnalysis& a, const Rect& box, const std::string& title,
                   const std::string& source, int number, const TextMeasure& measure,
                   ProblemSheetText* t) {
  std::vector<PlacedLabel>& labels = t->titleBlock;
  const double x = box.x + 12, width = box.w - 24;
  double y = box.y + 20;
  labels.push_back(setText(LabelRole::kText, "Trial-wedge thrust on the wall", 12, true, {x, y},
                           TextAnchor::kLeft, measure));
  y += 15;
  if (!title.empty()) {
    // Wrapped, not cut; a title of more than two lines a size smaller.
    double size = 10;
    // Lines are wrapped at 10 points first; three or more are rewrapped at 8.5, and whatever that
    // gives is all set, 1.3 times the size apart (13 or 11.05 points).
    std::vector<std::string> lines = wrapText(title, size, true, width, measure);
    if (lines.size() > 2) {
      size = 8.5;
      lines = wrapText(title, size, true, width, measure);
    }
    for (const std::string& line : lines) {
      labels.push_back(setText(LabelRole::kText, line, size, true, {x, y}, TextAnchor::kLeft,
                               measure));
      y += 1.3 * size;
    }
  }
  for (const std::string& line :
       wrapText(source + ", problem " + std::to_string(number), 10, false, width, measure)) {
    labels.push_back(setText(LabelRole::kText, line, 10, false, {x, y}, TextAnchor::kLeft, measure));
    y += 13;
  }
  // Backing off 5 from the last line's advance puts the rule 8 points under the source's last
  // baseline, and the Input heading 14 points under the rule.
  y -= 5;
  t->ruleY = y;
  y += 14;
  labels.push_back(setText(LabelRole::kText, "Input", kText, true, {x, y}, TextAnchor::kLeft,
                           measure));
  y += kRow;
  setRows(box, inputRows(a.input), &y, measure, &labels);
  y += 4;
  labels.push_back(setText(LabelRole::kText, "Converged trial", kText, true, {x, y},
                           TextAnchor::kLeft, measure));
  y += kRow;
  const std::vector<TitleRow> results = resultRows(a);
  // Without results, a warning takes the rows' place and one row's height.
  if (results.empty()) {
    labels.push_back(setText(LabelRole::kWarning, "none: the search did not converge", kText,
                             false, {x, y}, TextAnchor::kLeft, measure));
    y += kRow;
  } else {
    setRows(box, results, &y, measure, &labels);
  }
  // The count line ends the block, and y is not advanced after it.
  labels.push_back(setText(LabelRole::kMuted,
                           std::to_string(a.trials.size()) + " trials, " +
                               std::to_string(a.outcome.failedTrials) + " failed",
                           kText, false, {x, y}, TextAnchor::kLeft, measure));
}

void setPlot(const ProblemAnalysis& a, const SheetLayout& l, const TextMeasure& measure,
             std::vector<PlacedLabel>* labels) {
  const Rect& panel = l.plotPanel;
  const Rect& area = l.plotArea;
  const auto add = [&](LabelRole role, const std::string& text, double size, bool bold, Point at,
                       TextAnchor anchor) {
    labels->push_back(setText(role, text, size, bold, at, anchor, measure));
  };
  const double titleY = panel.y + 15, right = panel.x + panel.w - 10;
  add(LabelRole::kText, "Trials", 10, true, {panel.x + 10, titleY}, TextAnchor::kLeft);
  // The legend on the title line: a mark, then the series' name.
  add(LabelRole::kWACGB, "WACGB", kNameSize, false, {right, titleY}, TextAnchor::kRight);
  // WABD's name ends 44 points left of the right edge, where WACGB's name ends.
  add(LabelRole::kWABD, "WABD", kNameSize, false, {right - 44, titleY}, TextAnchor::kRight);
  const int off = l.plotOffScaleTrials;
  // Notes stack upward from 5 points above the plot area. With off = 1 the line reads "arrows at
  // the edge: 1 trial off the scale", and the search-order note moves 10 points up.
  double y = area.y - 5;
  if (off > 0) {
    add(LabelRole::kWarning,
        "arrows at the edge: " + std::to_string(off) + (off == 1 ? " trial" : " trials") +
            " off the scale",
        kTickSize, false, {panel.x + 10, y}, TextAnchor::kLeft);
    y -= 10;
  }
  add(LabelRole::kMuted, "pale to full: in search order", kTickSize, false, {panel.x + 10, y},
      TextAnchor::kLeft);
  for (double x : l.plotX.values) {
    add(LabelRole::kMuted, tickLabel(x, l.plotX.step), kTickSize, false,
        {l.plot.toPage({x, 0}).x, area.y + area.h + 11}, TextAnchor::kCentre);
  }
  for (double v : l.plotY.values) {
    // Figures end 4 points left of the area; the +3 lowers each baseline by about half a 7.5-point
    // figure's ascent (0.78 × 7.5 ≈ 5.9), which centres it on its tick.
    add(LabelRole::kMuted, tickLabel(v, l.plotY.step), kTickSize, false,
        {area.x - 4, l.plot.toPage({0, v}).y + 3}, TextAnchor::kRight);
  }
  add(LabelRole::kMuted, "THETA, deg", kNameSize, false, {area.x + area.w, area.y + area.h + 23},
      TextAnchor::kRight);
  add(LabelRole::kMuted, "k/ft", kTickSize, false, {area.x + 3, area.y + 9}, TextAnchor::kLeft);
  if (a.outcome.result) {
    add(LabelRole::kPlane, "- - converged at THETA " + formatValue(a.outcome.result->THETA, 4),
        kNameSize, false, {area.x, area.y + area.h + 23}, TextAnchor::kLeft);
  }
  // A mark counts only when it is finite and OffScale::kNo; with none, a warning is centred in the
  // area.
  bool anyOnScale = false;
  for (std::size_t i = 0; i < l.plotWABD.size(); ++i) {
    for (const PlotMark& m : {l.plotWABD[i], l.plotWACGB[i]}) {
      anyOnScale = anyOnScale || (isFinite(m.at) && m.off == OffScale::kNo);
    }
  }
  if (!anyOnScale) {
    add(LabelRole::kWarning, "no WABD or WACGB on a finite scale", 9, false,
        {area.x + 0.5 * area.w, area.y + 0.5 * area.h}, TextAnchor::kCentre);
  }
}

}  // namespace

ProblemSheetText layoutProblemSheetText(const ProblemAnalysis& a, const SheetLayout& l,
                                        const std::string& title, const std::string& source,
                                        int number, const TextMeasure& measure) {
  ProblemSheetText t;
  setTitleBlock(a, l.titleBlock, title, source, number, measure, &t);
  setPlot(a, l, measure, &t.plot);
  return t;
}
