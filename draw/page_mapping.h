// Points in feet, rectangles on the page, and the mappings between them.
// The page has its origin at the top left corner and y growing downward, in
// points (1/72 inch); the section and the trial plot have y growing upward.
#ifndef PAWEDGE_DRAW_PAGE_MAPPING_H_
#define PAWEDGE_DRAW_PAGE_MAPPING_H_

#include <cmath>
#include <string>
#include <vector>

struct Point {
  double x, y;
};

inline bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A range of values in drawing units (feet, degrees, kips per foot).
// Empty until a finite value has been added.
struct Extent {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;

  bool empty() const { return !(x0 <= x1 && y0 <= y1); }
  // Non-finite coordinates are ignored, each on its own axis.
  void add(Point p);
};

// A rectangle on the page: top left corner, width and height.
struct Rect {
  double x, y, w, h;
  bool contains(Point p) const {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
};

// page.x = tx + sx * x, page.y = ty - sy * y.
struct Mapping {
  double sx, sy, tx, ty;
  Point toPage(Point p) const { return {tx + sx * p.x, ty - sy * p.y}; }
};

// The extent grown by `fraction` of its larger side on every side, and made
// at least `minimumSize` wide and high about its centre.
Extent padded(const Extent& e, double fraction, double minimumSize);

// A mapping with one scale for both axes that puts the whole extent inside
// the rectangle, centred. Precondition: the extent is not empty.
Mapping fitToScale(const Extent& e, const Rect& r);

// A mapping that stretches the extent over the whole rectangle, each axis on
// its own scale. Precondition: the extent is not empty.
Mapping fitToRect(const Extent& e, const Rect& r);

// A tick spacing of 1, 2 or 5 times a power of ten that gives fewer than
// `maxTicks` intervals over `span`; NaN when span is not a positive finite
// number that such a spacing can divide. Precondition: maxTicks >= 2.
double niceTickStep(double span, int maxTicks);

// The multiples of step within [lo, hi], at most kMaxTicks of them; none
// when step is not positive or a bound is not finite.
inline constexpr int kMaxTicks = 100;
std::vector<double> ticksBetween(double lo, double hi, double step);

// The text of a tick: as many decimals as the step needs, and a short
// exponent form for magnitudes that would not fit beside an axis.
std::string tickLabel(double value, double step);

#endif  // PAWEDGE_DRAW_PAGE_MAPPING_H_
