#include "draw/render_wall_sheet.h"

#include <cmath>
#include <string>

#include "draw/cairo_pen.h"
#include "draw/render_sheet.h"
#include "draw/wall_labels.h"
#include "draw/wall_title_block.h"

namespace {

struct ToPage {
  const Mapping& m;
  Point operator()(Point p) const { return isFinite(p) ? m.toPage(p) : Point{NAN, NAN}; }
};

inline constexpr Colour kWallFill{0.55, 0.55, 0.58};
inline constexpr Colour kWaterFill{0.55, 0.70, 0.95, 0.25};

void drawLoadArrow(cairo_t* cr, const ToPage& page, const LoadArrow& a, Colour c, double width,
                   double head) {
  drawArrow(cr, page(a.tail), page(a.head), c, width, head);
}

void renderWallSection(cairo_t* cr, const WallSheet& sheet) {
  const WallSheetLayout& l = sheet.layout;
  const WallSection& s = sheet.section;
  const ToPage page{l.section};
  strokeRect(cr, l.frame.sectionPanel, colours::kInk, 1.0);
  drawSectionAxes(cr, l.section, l.sectionExtent, l.sectionX, l.sectionY, sheet.units.length);

  // The backfill under the ground, right of the back.
  const double bottom = std::fmin(l.sectionExtent.y0, 0.0);
  std::vector<Point> soil = {page(s.heel)};
  for (Point p : s.ground) soil.push_back(page(p));
  soil.push_back(page({s.ground.back().x, bottom}));
  soil.push_back(page({0.0, bottom}));
  fillPolygon(cr, soil, colours::kSoil);
  if (s.hasWater) {
    const double right = s.waterTo.x;
    fillPolygon(cr, {page(s.waterFrom), page(s.waterTo), page({right, bottom}), page({0.0, bottom}),
                     page(s.heel)},
                kWaterFill);
  }
  if (s.hasWedge) {
    std::vector<Point> wedge;
    for (Point p : s.wedge) wedge.push_back(page(p));
    fillPolygon(cr, wedge, colours::kWedge);
  }

  // The wall and its back.
  std::vector<Point> body;
  for (Point p : s.wallBody) body.push_back(page(p));
  fillPolygon(cr, body, kWallFill);
  drawLine(cr, page(s.heel), page(s.top), colours::kInk, 2.0);

  // The ground, broken off with a zigzag where it goes on.
  for (std::size_t i = 1; i < s.ground.size(); ++i) {
    drawLine(cr, page(s.ground[i - 1]), page(s.ground[i]), colours::kInk, 1.6);
  }
  if (s.broken) {
    const Point end = page(s.ground.back());
    for (int k = 0; k < 3; ++k) {
      const double y = end.y - 8 + 6 * k;
      drawLine(cr, {end.x - 3, y}, {end.x + 3, y + 3}, colours::kInk, 1.0);
      drawLine(cr, {end.x + 3, y + 3}, {end.x - 3, y + 6}, colours::kInk, 1.0);
    }
  }
  if (s.hasWater) {
    drawLine(cr, page(s.waterFrom), page(s.waterTo), colours::kWater, 1.2, {6, 3});
    const Point at = page(s.waterTo);
    fillPolygon(cr, {{at.x - 12, at.y - 7}, {at.x - 4, at.y - 7}, {at.x - 8, at.y - 1}},
                colours::kWater);
    drawLoadArrow(cr, page, s.waterForce, colours::kWater, 1.6, 8);
  }

  // The loads.
  for (const LoadRow& r : s.rows) {
    for (const LoadArrow& a : r.arrows) drawLoadArrow(cr, page, a, colours::kSurcharge, 0.8, 5);
    for (std::size_t i = 1; i < r.arrows.size(); ++i) {
      drawLine(cr, page(r.arrows[i - 1].tail), page(r.arrows[i].tail), colours::kSurcharge, 0.8);
    }
  }
  for (const PointLoadArrow& a : s.points) drawLoadArrow(cr, page, a.arrow, colours::kInk, 2.0, 9);

  // The critical plane, the crack, the thrust at YBAR and kh W.
  if (s.hasWedge) {
    drawLine(cr, page(s.heel), page(s.planeEnd), colours::kTrialPlane, 1.6);
    if (s.hasCrack) drawLine(cr, page(s.crackFoot), page(s.crackTop), colours::kInk, 1.2, {3, 2});
    drawLoadArrow(cr, page, s.thrust, colours::kThrust, 2.4, 10);
    if (s.hasInertia) {
      drawDot(cr, page(s.inertia.tail), 2.5, colours::kInertia);
      drawLoadArrow(cr, page, s.inertia, colours::kInertia, 1.6, 8);
    }
  }

  // The pressure diagram beside the wall, and its centroid at YBAR.
  if (!s.pressureOutline.empty()) {
    std::vector<Point> outline;
    for (Point p : s.pressureOutline) outline.push_back(page(p));
    fillPolygon(cr, outline, colours::kPressureFill);
    for (std::size_t i = 1; i < outline.size(); ++i) {
      drawLine(cr, outline[i - 1], outline[i], colours::kPressure, 0.9);
    }
    drawLine(cr, outline.front(), outline.back(), colours::kPressure, 1.2);
    const Point from = page({s.pressureLeft, s.ybarMark.y});
    const Point to = page({s.ybarMark.x + 0.02 * (l.sectionExtent.x1 - l.sectionExtent.x0),
                           s.ybarMark.y});
    drawLine(cr, from, to, colours::kPressure, 1.0, {4, 2});
    drawDot(cr, page(s.ybarMark), 2.5, colours::kPressure);
  }
  for (std::size_t i = 0; i < s.ground.size(); ++i) {
    if (i + 1 < s.ground.size() || !s.broken) drawDot(cr, page(s.ground[i]), 2.2, colours::kInk);
  }
  drawDot(cr, page(s.heel), 2.5, colours::kInk);

  const SectionLabels labels = layoutWallLabels(
      sheet, [cr](const std::string& text, double size, bool bold) {
        return textWidth(cr, text, size, bold);
      });
  const Rect& ground = labels.thrustGround;
  if (ground.w > 0) fillRect(cr, ground, {1, 1, 1, 0.75});
  for (const PlacedLabel& label : labels.labels) {
    drawTextAlong(cr, label.box.at, label.box.angle, label.text, label.size,
                  labelColour(label.role), Align::kLeft, label.bold);
  }
  drawWarningBox(cr, l.frame.warningBox, sheet.warnings);
}

void renderThrustPlot(cairo_t* cr, const WallSheet& sheet) {
  const WallSheetLayout& l = sheet.layout;
  const Rect& a = l.frame.plotArea;
  const Rect& panel = l.frame.plotPanel;
  strokeRect(cr, panel, colours::kInk, 1.0);
  drawText(cr, {panel.x + 10, panel.y + 15}, "P over the plane's angle \u03c1", 10, colours::kInk,
           Align::kLeft, true);
  for (double x : l.plotX.values) {
    const double px = l.plot.toPage({x, 0}).x;
    drawLine(cr, {px, a.y}, {px, a.y + a.h}, colours::kGrid, 0.5);
    drawText(cr, {px, a.y + a.h + 11}, tickLabel(x, l.plotX.step), 7.5, colours::kFrame,
             Align::kCentre);
  }
  for (double y : l.plotY.values) {
    const double py = l.plot.toPage({0, y}).y;
    drawLine(cr, {a.x, py}, {a.x + a.w, py}, colours::kGrid, 0.5);
    drawText(cr, {a.x - 4, py + 3}, tickLabel(y, l.plotY.step), 7.5, colours::kFrame,
             Align::kRight);
  }
  strokeRect(cr, a, colours::kFrame, 0.8);
  drawText(cr, {a.x + a.w, a.y + a.h + 23}, "\u03c1, deg above horizontal", 8, colours::kFrame,
           Align::kRight);
  drawText(cr, {a.x + 3, a.y + 9}, "P, " + std::string(sheet.units.force), 7.5, colours::kFrame);

  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  for (double x : l.kinkX) {
    drawLine(cr, {x, a.y}, {x, a.y + a.h}, colours::kBD, 0.7, {2, 2});
  }
  for (const PlotMark& m : l.trials) {
    if (m.off != OffScale::kNo) {
      const double dy = m.off == OffScale::kAbove ? -1 : 1;
      drawArrow(cr, {m.at.x, m.at.y - 8 * dy}, m.at, colours::kWABD, 0.7, 4);
    } else {
      drawDot(cr, m.at, 1.6, colours::kWABD);
    }
  }
  if (isFinite(l.maximum)) {
    cairo_new_path(cr);
    cairo_arc(cr, l.maximum.x, l.maximum.y, 4.5, 0, 2 * M_PI);
    setColour(cr, colours::kTrialPlane);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);

  const double ly = panel.y + 27;
  const WallSolution& w = sheet.solution;
  std::string legend = std::to_string(sheet.trace.search.trials.size()) + " trials \u00b7  " +
                       std::to_string(sheet.trace.search.kinksDeg.size()) + " kinks (dotted)";
  if (!w.unbounded) {
    legend += " \u00b7  max P " + formatValue(w.P, 3) + " at " + formatValue(w.planeDeg, 2) +
              "\u00b0 (o)";
  }
  drawFitted(cr, {panel.x + 10, ly}, legend, 7.5, panel.w - 20, colours::kFrame, false);
  if (l.offScaleTrials > 0) {
    drawText(cr, {a.x + a.w, a.y + a.h - 4},
             std::to_string(l.offScaleTrials) + " off the scale (arrows)", 7,
             colours::kWarningInk, Align::kRight);
  }
}

// label | value | unit in a column from x, rows of `row` points.
void drawColumn(cairo_t* cr, const std::vector<TitleRow>& rows, double x, double width,
                double y, double row, double size) {
  // A long label ("ΔP seismic") is shrunk to its column rather than run
  // into its value.
  const double labelRoom = 0.38 * width;
  for (const TitleRow& r : rows) {
    drawFitted(cr, {x, y}, r.label, size, labelRoom - 3, colours::kInk, false);
    const double unitRoom = 28;
    drawFitted(cr, {x + labelRoom, y}, r.value, size, width - labelRoom - unitRoom - 2,
               colours::kInk, false);
    drawText(cr, {x + width - unitRoom, y}, r.unit, size, colours::kFrame);
    y += row;
  }
}

void renderWallTitleBlock(cairo_t* cr, const WallSheet& sheet) {
  const Rect& box = sheet.layout.frame.titleBlock;
  strokeRect(cr, box, colours::kInk, 1.0);
  double y = box.y + 17;
  drawText(cr, {box.x + 10, y}, "General trial wedge (pawedge-solve)", 11, colours::kInk,
           Align::kLeft, true);
  y += 13;
  if (!sheet.title.empty()) {
    drawFitted(cr, {box.x + 10, y}, sheet.title, 9.5, box.w - 20, colours::kInk, true);
    y += 12;
  }
  drawText(cr, {box.x + 10, y},
           sheet.source + ", wall " + std::to_string(sheet.number) + ", line " +
               std::to_string(sheet.input.line),
           8.5, colours::kInk);
  y += 6;
  drawLine(cr, {box.x, y}, {box.x + box.w, y}, colours::kInk, 0.6);
  y += 12;
  const double half = 0.5 * (box.w - 20);
  drawText(cr, {box.x + 10, y}, "Input", 8.5, colours::kInk, Align::kLeft, true);
  drawText(cr, {box.x + 14 + half, y}, "Result", 8.5, colours::kInk, Align::kLeft, true);
  y += 10.5;
  const std::vector<TitleRow> inputs = wallInputRows(sheet), results = wallResultRows(sheet);
  // Rows as close as the box needs for the longer column.
  const std::size_t longest = std::max(inputs.size(), results.size());
  const double room = box.y + box.h - 6 - y;
  const double row = std::fmin(10.0, room / static_cast<double>(longest));
  const double size = std::fmin(7.5, row * 0.85);
  drawColumn(cr, inputs, box.x + 10, half - 4, y, row, size);
  drawColumn(cr, results, box.x + 14 + half, half - 4, y, row, size);
}

}  // namespace

void renderWallSheet(cairo_t* cr, const WallSheet& sheet) {
  cairo_save(cr);
  fillRect(cr, sheet.layout.frame.page, {1, 1, 1});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  renderWallSection(cr, sheet);
  renderThrustPlot(cr, sheet);
  renderWallTitleBlock(cr, sheet);
  cairo_restore(cr);
}
