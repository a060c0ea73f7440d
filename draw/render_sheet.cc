#include "draw/render_sheet.h"

#include <cmath>
#include <string>

#include "draw/cairo_pen.h"
#include "draw/text_wrap.h"
#include "draw/title_block.h"

namespace {

constexpr double kRow = 11.5;  // line spacing, points
constexpr double kText = 9.0;  // text size

// label | value (right-aligned) | unit
void drawRows(cairo_t* cr, const Rect& box, const std::vector<TitleRow>& rows, double* y) {
  const double labelX = box.x + 12, valueX = box.x + 150, unitX = box.x + 156;
  for (const TitleRow& r : rows) {
    drawText(cr, {labelX, *y}, r.label, kText, colours::kInk);
    drawText(cr, {valueX, *y}, r.value, kText, colours::kInk, Align::kRight);
    drawText(cr, {unitX, *y}, r.unit, kText, colours::kFrame);
    *y += kRow;
  }
}

}  // namespace

void renderTitleBlock(cairo_t* cr, const Sheet& sheet) {
  const Rect& box = sheet.layout.titleBlock;
  strokeRect(cr, box, colours::kInk, 1.0);
  double y = box.y + 20;
  drawText(cr, {box.x + 12, y}, "Trial-wedge thrust on the wall", 12, colours::kInk,
           Align::kLeft, true);
  y += 15;
  if (!sheet.title.empty()) {
    // Wrapped, not cut; a title of more than two lines a size smaller.
    const TextMeasure measure = [cr](const std::string& t, double size, bool bold) {
      return textWidth(cr, t, size, bold);
    };
    double size = 10;
    std::vector<std::string> lines = wrapText(sheet.title, size, true, box.w - 24, measure);
    if (lines.size() > 2) {
      size = 8.5;
      lines = wrapText(sheet.title, size, true, box.w - 24, measure);
    }
    for (const std::string& line : lines) {
      drawText(cr, {box.x + 12, y}, line, size, colours::kInk, Align::kLeft, true);
      y += 1.3 * size;
    }
  }
  drawText(cr, {box.x + 12, y}, sheet.source + ", problem " + std::to_string(sheet.number),
           10, colours::kInk);
  y += 8;
  drawLine(cr, {box.x, y}, {box.x + box.w, y}, colours::kInk, 0.6);
  y += 14;

  drawText(cr, {box.x + 12, y}, "Input", kText, colours::kInk, Align::kLeft, true);
  y += kRow;
  drawRows(cr, box, inputRows(sheet.analysis.input), &y);
  y += 4;

  const std::vector<TitleRow> results = resultRows(sheet.analysis);
  drawText(cr, {box.x + 12, y}, "Converged trial", kText, colours::kInk, Align::kLeft, true);
  y += kRow;
  if (results.empty()) {
    drawText(cr, {box.x + 12, y}, "none: the search did not converge", kText,
             colours::kWarningInk);
    y += kRow;
  } else {
    drawRows(cr, box, results, &y);
  }
  const int trials = static_cast<int>(sheet.analysis.trials.size());
  drawText(cr, {box.x + 12, y},
           std::to_string(trials) + " trials, " +
               std::to_string(sheet.analysis.outcome.failedTrials) + " failed",
           kText, colours::kFrame);
}

void renderSheet(cairo_t* cr, const Sheet& sheet) {
  cairo_save(cr);
  fillRect(cr, sheet.layout.page, {1, 1, 1});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  renderSection(cr, sheet);
  renderTrialPlot(cr, sheet);
  renderTitleBlock(cr, sheet);
  cairo_restore(cr);
}
