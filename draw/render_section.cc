/*
 * Draws a problem sheet's section panel from its SectionGeometry, taking each point to the page
 * through the layout's Mapping. Drawing order decides what covers what: the soil and wedge fills
 * come first, then the wall's back, the ground and its loads, the planes and thrust, and the marks
 * and dots. The labels go last, placed with widths from this same context, over a pale ground and
 * with the warning box. The wall sheet also uses the axes, label and warning helpers defined here.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw/cairo_pen.h"
#include "draw/render_sheet.h"
#include "draw/section_labels.h"
#include "draw/title_block.h"

namespace {

constexpr double kLabel = 9.0;  // text size of labels on the section
// Both are in page points: one hatch stroke per 8 points of the back's drawn length, each stroke 5
// points long in x and in y.
constexpr double kHatchSpacing = 8.0, kHatchLength = 5.0;  // along the back, points

// A point of the section on the page.
struct ToPage {
  const Mapping& m;
  // A point with a non-finite coordinate becomes NaN on both axes instead of going through the
  // mapping.
  Point operator()(Point p) const { return isFinite(p) ? m.toPage(p) : Point{NAN, NAN}; }
};

Point offset(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

}  // namespace

// Roles with no colour of their own (kText, kPoint, kSurcharge, kLoad) fall out of the switch to
// ink; kSlope and kWarning share the warning ink.
Colour labelColour(LabelRole role) {
  switch (role) {
    case LabelRole::kB:
    case LabelRole::kPlane:
      return colours::kTrialPlane;
    case LabelRole::kMaxPlane:
      return colours::kMaxPlane;
    case LabelRole::kD:
      return colours::kBD;
    case LabelRole::kWABD:
      return colours::kWABD;
    case LabelRole::kWACGB:
      return colours::kWACGB;
    case LabelRole::kPhi:
      return colours::kPhiLine;
    case LabelRole::kSlope:
      return colours::kWarningInk;
    case LabelRole::kThrust:
    case LabelRole::kThrustTitle:
      return colours::kThrust;
    case LabelRole::kYbar:
    case LabelRole::kPressure:
      return colours::kPressure;
    case LabelRole::kWater:
      return colours::kWater;
    case LabelRole::kInertia:
      return colours::kInertia;
    case LabelRole::kBreak:
    case LabelRole::kMuted:
      return colours::kFrame;
    case LabelRole::kWarning:
      return colours::kWarningInk;
    case LabelRole::kText:
    case LabelRole::kPoint:
    case LabelRole::kSurcharge:
    case LabelRole::kLoad:
      break;
  }
  return colours::kInk;
}

void drawSectionAxes(cairo_t* cr, const Mapping& m, const Extent& e, const AxisTicks& xs,
                     const AxisTicks& ys, const std::string& unit) {
  const ToPage page{m};
  for (double x : xs.values) {
    drawLine(cr, page({x, e.y0}), page({x, e.y1}), colours::kGrid, 0.5);
    // Cairo's y grows down the page, so +12 puts each tick label under the bottom edge, and the
    // axis title at +24 sits below that row.
    drawText(cr, offset(page({x, e.y0}), 0, 12), tickLabel(x, xs.step), 8, colours::kFrame,
             Align::kCentre);
  }
  for (double y : ys.values) {
    drawLine(cr, page({e.x0, y}), page({e.x1, y}), colours::kGrid, 0.5);
    drawText(cr, offset(page({e.x0, y}), -5, 3), tickLabel(y, ys.step), 8, colours::kFrame,
             Align::kRight);
  }
  strokePolygon(cr, {page({e.x0, e.y0}), page({e.x1, e.y0}), page({e.x1, e.y1}), page({e.x0, e.y1})},
                colours::kFrame, 0.8);
  const Point corner = page({e.x1, e.y0});
  drawText(cr, offset(corner, 0, 24),
           "x, " + unit + " (grid " + tickLabel(xs.step, xs.step) + " " + unit + ")", 8,
           colours::kFrame, Align::kRight);
  drawText(cr, offset(page({e.x0, e.y1}), -5, -6), "y, " + unit, 8, colours::kFrame,
           Align::kRight);
}

void drawLabels(cairo_t* cr, const std::vector<PlacedLabel>& labels) {
  for (const PlacedLabel& label : labels) {
    // Each label is drawn left-aligned from its box's anchor at its angle, so its placement must
    // already allow for its width.
    drawTextAlong(cr, label.box.at, label.box.angle, label.text, label.size,
                  labelColour(label.role), Align::kLeft, label.bold);
  }
}

void drawWarningBox(cairo_t* cr, const Rect& box, const std::vector<PlacedLabel>& lines) {
  // With no warnings, neither the box nor its frame is drawn.
  if (lines.empty()) return;
  fillRect(cr, box, colours::kWarningFill);
  strokeRect(cr, box, colours::kWarningInk, 1.2);
  drawLabels(cr, lines);
}

void renderSection(cairo_t* cr, const Sheet& sheet) {
  const SheetLayout& l = sheet.layout;
  const SectionGeometry& s = sheet.section;
  const ToPage page{l.section};

  strokeRect(cr, l.sectionPanel, colours::kInk, 1.0);
  drawSectionAxes(cr, l.section, l.sectionExtent, l.sectionX, l.sectionY, "ft");

  // The backfill: everything below the ground surface right of the wall.
  const double bottom = std::fmin(l.sectionExtent.y0, 0.0);
  // The polygon runs from the origin along the ground, down from its last point to bottom, and
  // back to x = 0. Bottom is the extent's lowest y, or 0 if that is higher: y0 = -3 gives -3, and
  // y0 = 5 gives 0. back() needs groundLine to hold a point.
  std::vector<Point> soil = {page(s.origin)};
  for (Point p : s.groundLine) soil.push_back(page(p));
  soil.push_back(page({s.groundLine.back().x, bottom}));
  soil.push_back(page({0.0, bottom}));
  fillPolygon(cr, soil, colours::kSoil);
  if (s.hasWedge) {
    fillPolygon(cr, [&] {
      std::vector<Point> p;
      for (Point w : s.wedge) p.push_back(page(w));
      return p;
    }(), colours::kWedge);
  }

  // The wall's back from the origin to C, hatched on the wall's side: the
  // problem gives no thickness.
  const Point o = page(s.origin), c = page(s.C);
  const double back = std::hypot(c.x - o.x, c.y - o.y);
  // Strokes stand at 0, 8, 16 and so on points from the origin: a 100-point back gives strokes =
  // 12, so 13 strokes, the last at 96. The back > 0 test skips them all when origin and C meet,
  // where the division would be by zero.
  const int strokes = static_cast<int>(back / kHatchSpacing);
  for (int i = 0; i <= strokes && back > 0; ++i) {
    const Point at{o.x + (c.x - o.x) * i * kHatchSpacing / back,
                   o.y + (c.y - o.y) * i * kHatchSpacing / back};
    drawLine(cr, at, offset(at, -kHatchLength, kHatchLength), colours::kInk, 0.8);
  }
  // Drawn after the hatch, so its 2-point line covers the strokes' feet.
  drawLine(cr, o, c, colours::kInk, 2.0);

  // The ground surface and the surcharge on its level part.
  for (std::size_t i = 1; i < s.groundLine.size(); ++i) {
    drawLine(cr, page(s.groundLine[i - 1]), page(s.groundLine[i]), colours::kInk, 1.6);
  }
  if (s.broken) {
    // A zigzag where the slope is broken off.
    const Point end = page(s.breakAt);
    for (int k = 0; k < 3; ++k) {
      // Three stacked V shapes, each 6 points tall and 6 wide, running from 8 points above the
      // break to 10 below it.
      const double y = end.y - 8 + 6 * k;
      drawLine(cr, {end.x - 3, y}, {end.x + 3, y + 3}, colours::kInk, 1.0);
      drawLine(cr, {end.x + 3, y + 3}, {end.x - 3, y + 6}, colours::kInk, 1.0);
    }
  }
  if (s.offSlope) {
    drawLine(cr, c, page(s.slopeEnd), colours::kWarningInk, 1.0, {3, 3});
  }
  for (Point head : s.surchargeHeads) {
    // Each arrow's tail is arrowLength above its head on the level surface, so the arrow points
    // down onto the ground.
    drawArrow(cr, page({head.x, head.y + s.arrowLength}), page(head), colours::kSurcharge, 0.8,
              5);
  }

  // The phi-line from the origin.
  drawLine(cr, o, page(s.phiEnd), colours::kPhiLine, 1.0, {6, 4});

  if (s.hasWedge) {
    const Point b = page(s.B), d = page(s.D);
    drawLine(cr, o, b, colours::kTrialPlane, 1.6);
    drawLine(cr, b, d, colours::kBD, 1.4);
    drawDot(cr, b, 2.8, colours::kTrialPlane);
    drawDot(cr, d, 2.8, colours::kBD);
    drawArrow(cr, page(s.thrustTail), page(s.thrustHead), colours::kThrust, 2.4, 10);
  }
  // The maximum-thrust wedge's plane over the trial plane, dashed on a
  // pale ground: where the two lie within a degree of each other the
  // trial plane shows between the dashes and the dashes stay seen.
  if (s.hasMaxPlane) {
    drawLine(cr, o, page(s.maxPlaneExit), {1, 1, 1, 0.9}, 2.6, {10, 4});
    drawLine(cr, o, page(s.maxPlaneExit), colours::kMaxPlane, 1.2, {10, 4});
  }
  // YC/3 and the maximum-thrust wedge's YBAR, ticked on the wall's face.
  for (const auto& [mark, colour] : {std::pair{s.thirdMark, colours::kThrust},
                                     std::pair{s.ybarMark, colours::kMaxPlane}}) {
    const Point m = page(mark);
    drawLine(cr, offset(m, -12, 0), offset(m, 0, 0), colour, 1.4);
  }
  // On a broken slope, G lies beyond the break and gets no dot.
  for (Point p : s.broken ? std::vector<Point>{s.origin, s.C}
                          : std::vector<Point>{s.origin, s.C, s.G}) {
    drawDot(cr, page(p), 2.5, colours::kInk);
  }

  const SectionLabels labels = layoutSectionLabels(
      sheet, [cr](const std::string& text, double size, bool bold) {
        // Widths are measured with this context's font, so the placement matches what is drawn.
        return textWidth(cr, text, size, bold);
      });
  // A pale ground under the thrust's figures keeps them legible.
  const Rect& ground = labels.thrustGround;
  // A zero width means there is no ground; it is painted before the labels so that it lies under
  // them.
  if (ground.w > 0) fillRect(cr, ground, {1, 1, 1, 0.75});
  drawLabels(cr, labels.labels);
  drawWarningBox(cr, sheet.layout.warningBox, sheet.warningLabels);
}
