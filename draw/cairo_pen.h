// Small drawing helpers over a cairo context, in page points. Every helper
// skips what it cannot place: a point that is not finite draws nothing, so a
// NaN from the analysis never reaches cairo.
#ifndef PAWEDGE_DRAW_CAIRO_PEN_H_
#define PAWEDGE_DRAW_CAIRO_PEN_H_

#include <cairo.h>

#include <string>
#include <vector>

#include "draw/page_mapping.h"
#include "draw/placed_label.h"

struct Colour {
  double r, g, b, a = 1.0;
};

namespace colours {
inline constexpr Colour kInk{0.10, 0.10, 0.12};
inline constexpr Colour kGrid{0.88, 0.88, 0.90};
inline constexpr Colour kFrame{0.55, 0.55, 0.60};
inline constexpr Colour kSoil{0.93, 0.89, 0.80};
inline constexpr Colour kWedge{0.95, 0.60, 0.25, 0.45};
inline constexpr Colour kTrialPlane{0.80, 0.15, 0.10};
inline constexpr Colour kMaxPlane{0.25, 0.25, 0.30};
inline constexpr Colour kPhiLine{0.10, 0.50, 0.20};
inline constexpr Colour kBD{0.15, 0.30, 0.75};
inline constexpr Colour kThrust{0.50, 0.10, 0.55};
inline constexpr Colour kSurcharge{0.35, 0.35, 0.40};
inline constexpr Colour kWABD{0.15, 0.30, 0.75};
inline constexpr Colour kWACGB{0.90, 0.45, 0.05};
inline constexpr Colour kWarningFill{1.0, 0.90, 0.88};
inline constexpr Colour kWarningInk{0.70, 0.0, 0.0};
inline constexpr Colour kPressure{0.10, 0.45, 0.55};
inline constexpr Colour kPressureFill{0.10, 0.45, 0.55, 0.18};
inline constexpr Colour kWater{0.10, 0.35, 0.85};
inline constexpr Colour kInertia{0.75, 0.35, 0.0};
}  // namespace colours

// Where a text stands relative to its point: the point is the text's left,
// centre or right end, on its baseline shifted by dy.
enum class Align { kLeft, kCentre, kRight };

void setColour(cairo_t* cr, Colour c);
void drawLine(cairo_t* cr, Point a, Point b, Colour c, double width,
              const std::vector<double>& dashes = {});
// A line from tail to head with a filled head of `headSize` points.
void drawArrow(cairo_t* cr, Point tail, Point head, Colour c, double width, double headSize);
void fillPolygon(cairo_t* cr, const std::vector<Point>& points, Colour fill);
void strokePolygon(cairo_t* cr, const std::vector<Point>& points, Colour c, double width);
void drawDot(cairo_t* cr, Point p, double radius, Colour c);
void drawSquare(cairo_t* cr, Point p, double half, Colour c);
void strokeRect(cairo_t* cr, const Rect& r, Colour c, double width);
void fillRect(cairo_t* cr, const Rect& r, Colour c);
void drawText(cairo_t* cr, Point at, const std::string& text, double size, Colour c,
              Align align = Align::kLeft, bool bold = false);
// The same along a line at `angle` radians on the page (clockwise, as page
// y grows downward); `at` is on the rotated baseline.
void drawTextAlong(cairo_t* cr, Point at, double angle, const std::string& text, double size,
                   Colour c, Align align = Align::kLeft, bool bold = false);
double textWidth(cairo_t* cr, const std::string& text, double size, bool bold = false);

// Widths as a page of any of the three formats sets the text: advances
// unhinted, so that a vector page and a pixel page agree with the layout.
void useUnhintedMetrics(cairo_t* cr);

// Measures text on a context of its own, for laying out a sheet before
// any page exists. measure() is valid while the object lives.
class CairoTextMeasure {
 public:
  CairoTextMeasure();
  ~CairoTextMeasure();
  CairoTextMeasure(const CairoTextMeasure&) = delete;
  CairoTextMeasure& operator=(const CairoTextMeasure&) = delete;
  const TextMeasure& measure() const { return measure_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
  TextMeasure measure_;
};

#endif  // PAWEDGE_DRAW_CAIRO_PEN_H_
