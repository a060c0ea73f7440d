/*
 * Draws lines, arrows, polygons, dots, rectangles and text on a cairo context in page points, and
 * measures text. Most helpers return early when a point is not finite. Each starts a fresh path,
 * sets colour and width, then fills or strokes, so it leaves its colour, width and font on the
 * context. textWidth selects the font that drawText then shows text with. CairoTextMeasure owns a
 * one-pixel surface and context whose measure function is valid until its destructor runs.
 */
#include "draw/cairo_pen.h"

#include <cmath>

namespace {

bool allFinite(const std::vector<Point>& points) {
  for (Point p : points) {
    if (!isFinite(p)) return false;
  }
  // An empty list counts as not drawable, so tracePolygon never reads a first point that is not
  // there.
  return !points.empty();
}

// Callers must pass at least one point; the path closes back to the first.
void tracePolygon(cairo_t* cr, const std::vector<Point>& points) {
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void selectFont(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

}  // namespace

void setColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void drawLine(cairo_t* cr, Point a, Point b, Colour c, double width,
              const std::vector<double>& dashes) {
  if (!isFinite(a) || !isFinite(b)) return;
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_stroke(cr);
  // Dashes are cleared after the stroke so later strokes by other helpers draw solid.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void drawArrow(cairo_t* cr, Point tail, Point head, Colour c, double width, double headSize) {
  if (!isFinite(tail) || !isFinite(head)) return;
  const double dx = head.x - tail.x, dy = head.y - tail.y;
  const double length = std::hypot(dx, dy);
  // Written as a negation so a NaN length also returns; a zero-length arrow has no direction.
  if (!(length > 0)) return;
  const double ux = dx / length, uy = dy / length;
  // The shaft stops where the head begins, so a thick shaft does not poke
  // through the point.
  const Point base{head.x - headSize * ux, head.y - headSize * uy};
  drawLine(cr, tail, base, c, width);
  // Head corners lie half-width either side of the base, across the shaft: tail (0,0), head
  // (10,0), headSize 4 gives base (6,0), half 1.8, corners (6,1.8) and (6,-1.8).
  const double half = 0.45 * headSize;
  fillPolygon(cr, {head, {base.x - half * uy, base.y + half * ux}, {base.x + half * uy, base.y - half * ux}},
              c);
}

void fillPolygon(cairo_t* cr, const std::vector<Point>& points, Colour fill) {
  if (!allFinite(points)) return;
  tracePolygon(cr, points);
  setColour(cr, fill);
  cairo_fill(cr);
}

void strokePolygon(cairo_t* cr, const std::vector<Point>& points, Colour c, double width) {
  if (!allFinite(points)) return;
  tracePolygon(cr, points);
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void drawDot(cairo_t* cr, Point p, double radius, Colour c) {
  if (!isFinite(p)) return;
  cairo_new_path(cr);
  cairo_arc(cr, p.x, p.y, radius, 0, 2 * M_PI);
  setColour(cr, c);
  cairo_fill(cr);
}

void drawSquare(cairo_t* cr, Point p, double half, Colour c) {
  if (!isFinite(p)) return;
  // The square has side 2*half and is centred on p.
  fillRect(cr, {p.x - half, p.y - half, 2 * half, 2 * half}, c);
}

void strokeRect(cairo_t* cr, const Rect& r, Colour c, double width) {
  cairo_new_path(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  setColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fillRect(cairo_t* cr, const Rect& r, Colour c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  setColour(cr, c);
  cairo_fill(cr);
}

double textWidth(cairo_t* cr, const std::string& text, double size, bool bold) {
  selectFont(cr, size, bold);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  // The advance is the distance the pen moves over the text, which is what alignment subtracts;
  // the font stays selected on cr.
  return extents.x_advance;
}

void useUnhintedMetrics(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_get_font_options(cr, options);
  // With hint metrics off, advances do not snap to the device grid, so measured widths match on
  // every surface.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

CairoTextMeasure::CairoTextMeasure()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)), cr_(cairo_create(surface_)) {
  useUnhintedMetrics(cr_);
  // The lambda holds the raw context, so it must not be called after the destructor.
  measure_ = [cr = cr_](const std::string& text, double size, bool bold) {
    return textWidth(cr, text, size, bold);
  };
}

CairoTextMeasure::~CairoTextMeasure() {
  // The context is destroyed before the surface it targets.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void drawText(cairo_t* cr, Point at, const std::string& text, double size, Colour c,
              Align align, bool bold) {
  if (!isFinite(at)) return;
  const double width = textWidth(cr, text, size, bold);
  double x = at.x;
  // Centred text with width 40 at x 100 starts at x 80.
  if (align == Align::kCentre) x -= 0.5 * width;
  if (align == Align::kRight) x -= width;
  setColour(cr, c);
  cairo_new_path(cr);
  cairo_move_to(cr, x, at.y);
  cairo_show_text(cr, text.c_str());
  // Clearing the path drops the current point left by the text, so it does not join the next path.
  cairo_new_path(cr);
}

void drawTextAlong(cairo_t* cr, Point at, double angle, const std::string& text, double size,
                   Colour c, Align align, bool bold) {
  if (!isFinite(at) || !std::isfinite(angle)) return;
  // Save and restore keep the translation and rotation from reaching later drawing; the text is
  // placed at the rotated origin.
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  drawText(cr, {0, 0}, text, size, c, align, bold);
  cairo_restore(cr);
}
