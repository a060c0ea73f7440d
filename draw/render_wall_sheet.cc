/*
 * Draws a wall's sheet from a WallSheet whose layout fixes every position: the white page, the
 * section panel, the thrust plot and the title block, inside one save and restore. The section is
 * drawn back to front, with the fills of soil, water, wedge and spiral mass before the back,
 * ground, loads, planes and pressure diagram, so later lines sit on earlier fills; the labels are
 * placed last with this context's text widths. When the layout has no plot, the thrust plot shows
 * only its texts; otherwise its trials, kinks, spiral line and maximum are clipped to the axes
 * area.
 */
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

// A quarter-opaque blue, so the soil under the water still shows through.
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
  // The same outline as the problem sheet's soil, starting from the heel; ground.back() is read,
  // so ground must hold a point.
  std::vector<Point> soil = {page(s.heel)};
  for (Point p : s.ground) soil.push_back(page(p));
  soil.push_back(page({s.ground.back().x, bottom}));
  soil.push_back(page({0.0, bottom}));
  fillPolygon(cr, soil, colours::kSoil);
  if (s.hasWater) {
    const double right = s.waterTo.x;
    // The water polygon runs from waterFrom to waterTo, straight down to bottom, across to x = 0,
    // and back up to the heel.
    fillPolygon(cr, {page(s.waterFrom), page(s.waterTo), page({right, bottom}), page({0.0, bottom}),
                     page(s.heel)},
                kWaterFill);
  }
  if (s.hasWedge) {
    std::vector<Point> wedge;
    for (Point p : s.wedge) wedge.push_back(page(p));
    fillPolygon(cr, wedge, colours::kWedge);
  }
  if (s.hasSpiral) {
    std::vector<Point> mass;
    for (Point p : s.spiralMass) mass.push_back(page(p));
    fillPolygon(cr, mass, colours::kWedge);
  }

  // The back, hatched on the wall's side.
  for (const LoadArrow& h : s.backHatch) drawLine(cr, page(h.tail), page(h.head), colours::kInk, 0.8);
  // Drawn after the hatch, so the 2-point back covers the strokes' ends.
  drawLine(cr, page(s.heel), page(s.top), colours::kInk, 2.0);

  // The ground, broken off with a zigzag where it goes on.
  for (std::size_t i = 1; i < s.ground.size(); ++i) {
    drawLine(cr, page(s.ground[i - 1]), page(s.ground[i]), colours::kInk, 1.6);
  }
  if (s.broken) {
    // Here the zigzag is centred on the ground's last point.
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
    // A filled triangle pointing down, 8 points wide and 6 tall, just left of and above the water
    // line's end.
    fillPolygon(cr, {{at.x - 12, at.y - 7}, {at.x - 4, at.y - 7}, {at.x - 8, at.y - 1}},
                colours::kWater);
    drawLoadArrow(cr, page, s.waterForce, colours::kWater, 1.6, 8);
  }

  // The loads.
  for (const LoadRow& r : s.rows) {
    for (const LoadArrow& a : r.arrows) drawLoadArrow(cr, page, a, colours::kSurcharge, 0.8, 5);
    // A row's arrow tails are joined by a line, so the row's arrows hang from one line.
    for (std::size_t i = 1; i < r.arrows.size(); ++i) {
      drawLine(cr, page(r.arrows[i - 1].tail), page(r.arrows[i].tail), colours::kSurcharge, 0.8);
    }
  }
  for (const PointLoadArrow& a : s.points) drawLoadArrow(cr, page, a.arrow, colours::kInk, 2.0, 9);

  // The critical plane, the crack, the thrust at YBAR and kh W.
  if (s.hasWedge) {
    drawLine(cr, page(s.heel), page(s.planeEnd), colours::kTrialPlane, 1.6);
    if (s.hasCrack) drawLine(cr, page(s.crackFoot), page(s.crackTop), colours::kInk, 1.2, {3, 2});
  }
  if (s.hasSpiral) {
    for (std::size_t i = 1; i < s.spiral.size(); ++i) {
      drawLine(cr, page(s.spiral[i - 1]), page(s.spiral[i]), colours::kTrialPlane, 1.6);
    }
    if (s.poleShown) drawDot(cr, page(s.spiralPole), 2.5, colours::kTrialPlane);
  }
  // The thrust is drawn with a wedge, or on its own when hasThrust is set without one.
  if (s.hasWedge || s.hasThrust) drawLoadArrow(cr, page, s.thrust, colours::kThrust, 2.4, 10);
  if (s.hasWedge) {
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
    // The closing edge, from the last point back to the first, is drawn heavier than the rest of
    // the outline.
    drawLine(cr, outline.front(), outline.back(), colours::kPressure, 1.2);
    // ybarLine already gives page points, so they are not passed through page.
    const Segment mark = ybarLine(sheet);
    drawLine(cr, mark.a, mark.b, colours::kPressure, 1.0, {4, 2});
    drawDot(cr, page(s.ybarMark), 2.5, colours::kPressure);
  }
  for (std::size_t i = 0; i < s.ground.size(); ++i) {
    // Each ground point gets a dot, except the last point of a broken ground, where the zigzag
    // stands.
    if (i + 1 < s.ground.size() || !s.broken) drawDot(cr, page(s.ground[i]), 2.2, colours::kInk);
  }
  drawDot(cr, page(s.heel), 2.5, colours::kInk);

  const SectionLabels labels = layoutWallLabels(
      sheet, [cr](const std::string& text, double size, bool bold) {
        return textWidth(cr, text, size, bold);
      });
  const Rect& ground = labels.thrustGround;
  if (ground.w > 0) fillRect(cr, ground, {1, 1, 1, 0.75});
  drawLabels(cr, labels.labels);
  drawWarningBox(cr, l.frame.warningBox, sheet.warningLabels);
}

void renderThrustPlot(cairo_t* cr, const WallSheet& sheet) {
  const WallSheetLayout& l = sheet.layout;
  const Rect& a = l.frame.plotArea;
  strokeRect(cr, l.frame.plotPanel, colours::kInk, 1.0);
  // Without a plot, the panel holds only its frame and texts.
  if (!l.hasPlot) {
    drawLabels(cr, sheet.plotTexts.labels);
    return;
  }
  for (double x : l.plotX.values) {
    const double px = l.plot.toPage({x, 0}).x;
    drawLine(cr, {px, a.y}, {px, a.y + a.h}, colours::kGrid, 0.5);
  }
  for (double y : l.plotY.values) {
    const double py = l.plot.toPage({0, y}).y;
    drawLine(cr, {a.x, py}, {a.x + a.w, py}, colours::kGrid, 0.5);
  }
  strokeRect(cr, a, colours::kFrame, 0.8);

  cairo_save(cr);
  cairo_rectangle(cr, a.x, a.y, a.w, a.h);
  cairo_clip(cr);
  for (double x : l.kinkX) {
    // kinkX holds page x values, drawn as dotted lines across the axes area.
    drawLine(cr, {x, a.y}, {x, a.y + a.h}, colours::kBD, 0.7, {2, 2});
  }
  for (const PlotMark& m : l.trials) {
    if (m.off != OffScale::kNo) {
      // Any off value other than kAbove is drawn as kBelow; the arrow starts 8 points away and
      // points toward m.at.
      const double dy = m.off == OffScale::kAbove ? -1 : 1;
      drawArrow(cr, {m.at.x, m.at.y - 8 * dy}, m.at, colours::kWarningInk, 0.7, 4);
    } else {
      drawDot(cr, m.at, 1.6, colours::kWABD);
    }
  }
  if (std::isfinite(l.spiralY)) {
    drawLine(cr, {a.x, l.spiralY}, {a.x + a.w, l.spiralY}, colours::kThrust, 1.0, {5, 3});
  }
  if (isFinite(l.maximum)) {
    cairo_new_path(cr);
    // A stroked ring of radius 4.5 around the maximum, which leaves the trial dot inside it
    // visible.
    cairo_arc(cr, l.maximum.x, l.maximum.y, 4.5, 0, 2 * M_PI);
    setColour(cr, colours::kTrialPlane);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // Restored before the labels, so the texts are not clipped to the axes area.
  cairo_restore(cr);
  drawLabels(cr, sheet.plotTexts.labels);
}

void renderWallTitleBlock(cairo_t* cr, const WallSheet& sheet) {
  const Rect& box = sheet.layout.frame.titleBlock;
  strokeRect(cr, box, colours::kInk, 1.0);
  const double y = sheet.titleBlock.ruleY;
  drawLine(cr, {box.x, y}, {box.x + box.w, y}, colours::kInk, 0.6);
  drawLabels(cr, sheet.titleBlock.labels);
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
