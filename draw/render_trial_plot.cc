#include <cmath>
#include <string>

#include "draw/cairo_pen.h"
#include "draw/render_sheet.h"

namespace {

// A small arrow at the edge of the axes box, pointing the way the value
// went off the scale.
void drawOffScaleMark(cairo_t* cr, const PlotMark& m, Colour c) {
  double dx = 0, dy = 0;
  switch (m.off) {
    case OffScale::kNo: return;
    case OffScale::kAbove: dy = -1; break;
    case OffScale::kBelow: dy = 1; break;
    case OffScale::kLeft: dx = -1; break;
    case OffScale::kRight: dx = 1; break;
  }
  // Inside the box, its head on the edge.
  drawArrow(cr, {m.at.x - 9 * dx, m.at.y - 9 * dy}, m.at, c, 0.8, 4.5);
}

// The trials as points, none joined: a step back of the search would draw
// a line across the whole plot. The search's order is in the shade, from
// pale for the first trial to full for the last; a trial off the scale is
// an arrow at the edge.
void drawSeries(cairo_t* cr, const std::vector<PlotMark>& marks, Colour c, bool squares) {
  const std::size_t n = marks.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlotMark& m = marks[i];
    const double order = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 1.0;
    const Colour shade{c.r, c.g, c.b, 0.25 + 0.75 * order};
    if (m.off != OffScale::kNo) {
      drawOffScaleMark(cr, m, shade);
    } else if (squares) {
      drawSquare(cr, m.at, 2.0, shade);
    } else {
      drawDot(cr, m.at, 2.2, shade);
    }
  }
}

}  // namespace

void renderTrialPlot(cairo_t* cr, const Sheet& sheet) {
  const SheetLayout& l = sheet.layout;
  const Rect& a = l.plotArea;
  strokeRect(cr, l.plotPanel, colours::kInk, 1.0);
  for (double x : l.plotX.values) {
    const double px = l.plot.toPage({x, 0}).x;
    drawLine(cr, {px, a.y}, {px, a.y + a.h}, colours::kGrid, 0.5);
  }
  for (double y : l.plotY.values) {
    const double py = l.plot.toPage({0, y}).y;
    drawLine(cr, {a.x, py}, {a.x + a.w, py}, colours::kGrid, 0.5);
  }
  strokeRect(cr, a, colours::kFrame, 0.8);

  // Clip, so that a trial far outside the plotted range cannot spill.
  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  if (std::isfinite(l.plotConvergedX)) {
    drawLine(cr, {l.plotConvergedX, a.y}, {l.plotConvergedX, a.y + a.h}, colours::kTrialPlane,
             1.0, {4, 3});
  }
  drawSeries(cr, l.plotWABD, colours::kWABD, false);
  drawSeries(cr, l.plotWACGB, colours::kWACGB, true);
  cairo_restore(cr);

  // The legend's marks before the series' names.
  for (const PlacedLabel& label : sheet.text.plot) {
    const Point mark{label.box.at.x - 6, label.box.at.y - 3};
    if (label.role == LabelRole::kWABD) drawDot(cr, mark, 2.2, colours::kWABD);
    if (label.role == LabelRole::kWACGB) drawSquare(cr, mark, 2.0, colours::kWACGB);
  }
  drawLabels(cr, sheet.text.plot);
}
