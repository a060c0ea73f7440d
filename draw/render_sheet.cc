/*
 * Draws a whole problem sheet: a white page, round caps and joins, then the section, the trial
 * plot and the title block in that order, between a save and a restore so that the caller's
 * context state comes back unchanged.
 */
#include "draw/render_sheet.h"

#include <cmath>
#include <string>

#include "draw/cairo_pen.h"

void renderTitleBlock(cairo_t* cr, const Sheet& sheet) {
  const Rect& box = sheet.layout.titleBlock;
  strokeRect(cr, box, colours::kInk, 1.0);
  drawLine(cr, {box.x, sheet.text.ruleY}, {box.x + box.w, sheet.text.ruleY}, colours::kInk, 0.6);
  drawLabels(cr, sheet.text.titleBlock);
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
