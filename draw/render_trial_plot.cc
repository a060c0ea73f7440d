#include <cmath>
#include <string>

#include "draw/cairo_pen.h"
#include "draw/render_sheet.h"
#include "draw/title_block.h"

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
  drawText(cr, {l.plotPanel.x + 10, l.plotPanel.y + 15}, "Trials", 10, colours::kInk,
           Align::kLeft, true);
  drawText(cr, {l.plotPanel.x + 10, a.y - 5}, "pale to full: in search order", 7.5,
           colours::kFrame);

  for (double x : l.plotX.values) {
    const double px = l.plot.toPage({x, 0}).x;
    drawLine(cr, {px, a.y}, {px, a.y + a.h}, colours::kGrid, 0.5);
    drawText(cr, {px, a.y + a.h + 11}, tickLabel(x, l.plotX.step), 7.5,
             colours::kFrame, Align::kCentre);
  }
  for (double y : l.plotY.values) {
    const double py = l.plot.toPage({0, y}).y;
    drawLine(cr, {a.x, py}, {a.x + a.w, py}, colours::kGrid, 0.5);
    drawText(cr, {a.x - 4, py + 3}, tickLabel(y, l.plotY.step), 7.5,
             colours::kFrame, Align::kRight);
  }
  strokeRect(cr, a, colours::kFrame, 0.8);
  drawText(cr, {a.x + a.w, a.y + a.h + 23}, "THETA, deg", 8, colours::kFrame, Align::kRight);
  drawText(cr, {a.x + 3, a.y + 9}, "k/ft", 7.5, colours::kFrame);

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

  bool anyOnScale = false;
  for (std::size_t i = 0; i < l.plotWABD.size(); ++i) {
    for (const PlotMark& m : {l.plotWABD[i], l.plotWACGB[i]}) {
      anyOnScale = anyOnScale || (isFinite(m.at) && m.off == OffScale::kNo);
    }
  }
  if (l.plotOffScaleTrials > 0) {
    const int n = l.plotOffScaleTrials;
    drawText(cr, {a.x + a.w, a.y - 5},
             "arrows at the edge: " + std::to_string(n) + (n == 1 ? " trial" : " trials") +
                 " off the scale",
             7.5, colours::kWarningInk, Align::kRight);
  }
  if (!anyOnScale) {
    drawText(cr, {a.x + 0.5 * a.w, a.y + 0.5 * a.h}, "no WABD or WACGB on a finite scale", 9,
             colours::kWarningInk, Align::kCentre);
  }

  // Legend and the converged THETA, on the title line.
  const double ly = l.plotPanel.y + 15, lx = l.plotPanel.x + l.plotPanel.w - 10;
  drawText(cr, {lx, ly}, "WACGB", 8, colours::kWACGB, Align::kRight);
  drawSquare(cr, {lx - 36, ly - 3}, 2.0, colours::kWACGB);
  drawText(cr, {lx - 44, ly}, "WABD", 8, colours::kWABD, Align::kRight);
  drawDot(cr, {lx - 74, ly - 3}, 2.2, colours::kWABD);
  if (sheet.analysis.outcome.result) {
    drawText(cr, {a.x, a.y + a.h + 23},
             "- - converged at THETA " + formatValue(sheet.analysis.outcome.result->THETA, 4),
             8, colours::kTrialPlane);
  }
}
