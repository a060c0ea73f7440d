#include <cmath>
#include <string>

#include "draw/cairo_pen.h"
#include "draw/render_sheet.h"
#include "draw/title_block.h"

namespace {

constexpr double kLabel = 9.0;  // text size of labels on the section

// A point of the section on the page.
struct ToPage {
  const Mapping& m;
  Point operator()(Point p) const { return isFinite(p) ? m.toPage(p) : Point{NAN, NAN}; }
};

Point offset(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// A label along the page segment a-b, centred at `at` (0 at a, 1 at b), its
// baseline `below` points under the line as the text reads.
void labelAlong(cairo_t* cr, Point a, Point b, double at, double below, const std::string& text,
                Colour c) {
  if (!isFinite(a) || !isFinite(b)) return;
  double angle = std::atan2(b.y - a.y, b.x - a.x);
  // Keep the text upright.
  if (angle > M_PI / 2) angle -= M_PI;
  if (angle < -M_PI / 2) angle += M_PI;
  const Point mid{a.x + at * (b.x - a.x), a.y + at * (b.y - a.y)};
  const Point base{mid.x - below * std::sin(angle), mid.y + below * std::cos(angle)};
  drawTextAlong(cr, base, angle, text, kLabel, c, Align::kCentre);
}

void drawAxes(cairo_t* cr, const SheetLayout& l) {
  const Extent& e = l.sectionExtent;
  const ToPage page{l.section};
  const std::string unit = "ft";
  for (double x : l.sectionX.values) {
    drawLine(cr, page({x, e.y0}), page({x, e.y1}), colours::kGrid, 0.5);
    drawText(cr, offset(page({x, e.y0}), 0, 12), tickLabel(x, l.sectionX.step), 8, colours::kFrame,
             Align::kCentre);
  }
  for (double y : l.sectionY.values) {
    drawLine(cr, page({e.x0, y}), page({e.x1, y}), colours::kGrid, 0.5);
    drawText(cr, offset(page({e.x0, y}), -5, 3), tickLabel(y, l.sectionY.step), 8, colours::kFrame,
             Align::kRight);
  }
  strokePolygon(cr, {page({e.x0, e.y0}), page({e.x1, e.y0}), page({e.x1, e.y1}), page({e.x0, e.y1})},
                colours::kFrame, 0.8);
  const Point corner = page({e.x1, e.y0});
  drawText(cr, offset(corner, 0, 24), "x, ft (grid " + tickLabel(l.sectionX.step, l.sectionX.step) + " ft)",
           8, colours::kFrame, Align::kRight);
  drawText(cr, offset(page({e.x0, e.y1}), -5, -6), "y, ft", 8, colours::kFrame, Align::kRight);
}

void drawWarnings(cairo_t* cr, const Sheet& sheet) {
  if (sheet.warnings.empty()) return;
  const Rect& box = sheet.layout.warningBox;
  fillRect(cr, box, colours::kWarningFill);
  strokeRect(cr, box, colours::kWarningInk, 1.2);
  double y = box.y + 4 + 0.75 * kWarningLineHeight;
  for (const std::string& w : sheet.warnings) {
    const std::string text = "WARNING: " + w;
    // A long warning is set smaller rather than cut or run past the box.
    const double room = box.w - 16;
    const double width = textWidth(cr, text, 10, true);
    const double size = width > room ? 10 * room / width : 10;
    drawText(cr, {box.x + 8, y}, text, size, colours::kWarningInk, Align::kLeft, true);
    y += kWarningLineHeight;
  }
}

}  // namespace

void renderSection(cairo_t* cr, const Sheet& sheet) {
  const SheetLayout& l = sheet.layout;
  const SectionGeometry& s = sheet.section;
  const ProblemInput& in = sheet.analysis.input;
  const ToPage page{l.section};

  strokeRect(cr, l.sectionPanel, colours::kInk, 1.0);
  drawAxes(cr, l);

  // The backfill: everything below the ground surface right of the wall.
  const double bottom = std::fmin(l.sectionExtent.y0, 0.0);
  fillPolygon(cr, {page(s.origin), page(s.C), page(s.G), page(s.levelEnd),
                   page({s.levelEnd.x, bottom}), page({0.0, bottom})},
              colours::kSoil);
  if (s.hasWedge) {
    fillPolygon(cr, [&] {
      std::vector<Point> p;
      for (Point w : s.wedge) p.push_back(page(w));
      return p;
    }(), colours::kWedge);
  }

  // The wall: a thick stroke on the back face from the origin to C.
  const Point o = page(s.origin), c = page(s.C);
  fillPolygon(cr, {offset(o, -7, 0), o, c, offset(c, -7, 0)}, {0.55, 0.55, 0.58});
  drawLine(cr, o, c, colours::kInk, 2.0);

  // The ground surface and the surcharge on its level part.
  drawLine(cr, c, page(s.G), colours::kInk, 1.6);
  if (s.offSlope) {
    drawLine(cr, c, page(s.slopeEnd), colours::kWarningInk, 1.0, {3, 3});
    labelAlong(cr, c, page(s.slopeEnd), 0.5, -4, "slope at BETA through C",
               colours::kWarningInk);
  }
  drawLine(cr, page(s.G), page(s.levelEnd), colours::kInk, 1.6);
  for (Point head : s.surchargeHeads) {
    drawArrow(cr, page({head.x, head.y + s.arrowLength}), page(head), colours::kSurcharge, 0.8,
              5);
  }
  const Point surchargeLabel = page({0.5 * (s.G.x + s.levelEnd.x), in.YG + s.arrowLength});
  drawText(cr, offset(surchargeLabel, 0, -5), "WSC = " + formatValue(in.WSC, 3) + " ksf", kLabel,
           colours::kInk, Align::kCentre);

  // The phi-line from the origin.
  drawLine(cr, o, page(s.phiEnd), colours::kPhiLine, 1.0, {6, 4});
  labelAlong(cr, o, page(s.phiEnd), 0.65, 11, "φ-line, PHI = " + formatValue(in.PHI, 2) + "°",
             colours::kPhiLine);

  if (s.hasWedge) {
    const Point b = page(s.B), d = page(s.D);
    drawLine(cr, o, b, colours::kTrialPlane, 1.6);
    drawLine(cr, b, d, colours::kBD, 1.4);
    drawDot(cr, b, 2.8, colours::kTrialPlane);
    drawDot(cr, d, 2.8, colours::kBD);
    // B's name away from G, which is near it when B is close to the break.
    const bool leftOfG = s.B.x < s.G.x;
    drawText(cr, offset(b, leftOfG ? -5 : 5, -6), "B", 10, colours::kTrialPlane,
             leftOfG ? Align::kRight : Align::kLeft, true);
    drawText(cr, offset(d, 6, 4), "D", 10, colours::kBD, Align::kLeft, true);
    const WedgeResult& r = *sheet.analysis.outcome.result;
    labelAlong(cr, o, b, 0.62, 11, "trial plane, THETA = " + formatValue(r.THETA, 2) + "°",
               colours::kTrialPlane);

    // The thrust and its figures, beside its tail in the backfill.
    drawArrow(cr, page(s.thrustTail), page(s.thrustHead), colours::kThrust, 2.4, 10);
    const Point t = offset(page(s.thrustTail), 6, -2);
    const std::string lines[] = {
        "PA at ANGPA = " + formatValue(r.ANGPA, 2) + "°", "PAH = " + formatValue(r.PAH, 3) + " k/ft",
        "PAV = " + formatValue(r.PAV, 3) + " k/ft", "MOT = " + formatValue(r.MOT, 2) + " k-ft/ft"};
    // A pale ground under the figures keeps them legible over the lines.
    double widest = 0;
    for (const std::string& line : lines) widest = std::fmax(widest, textWidth(cr, line, kLabel, true));
    fillRect(cr, {t.x - 2, t.y - kLabel - 1, widest + 4, 4 * (kLabel + 2) + 2}, {1, 1, 1, 0.75});
    for (int i = 0; i < 4; ++i) {
      drawText(cr, offset(t, 0, i * (kLabel + 2)), lines[i], kLabel, colours::kThrust,
               Align::kLeft, i == 0);
    }
  }

  for (const auto& [p, name] : {std::pair{s.origin, "O"}, {s.C, "C"}, {s.G, "G"}}) {
    drawDot(cr, page(p), 2.5, colours::kInk);
    drawText(cr, offset(page(p), -6, name[0] == 'O' ? 12 : -5), name, 10, colours::kInk,
             Align::kRight, true);
  }
  drawWarnings(cr, sheet);
}
