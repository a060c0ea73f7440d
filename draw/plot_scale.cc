#include "draw/plot_scale.h"

#include <cmath>

namespace {

// How many times the soil in the drawing a weight may be and still set the
// scale: the first trials of a search lie well outside the drawn section.
constexpr double kWeightRoom = 100.0;

}  // namespace

double weightScaleLimit(const ProblemInput& in, const Extent& section) {
  if (section.empty()) return INFINITY;
  const double width = section.x1 - section.x0, height = section.y1 - section.y0;
  const double limit =
      kWeightRoom * (std::fabs(in.GAMMA) * width * height + std::fabs(in.WSC) * width);
  return std::isfinite(limit) ? limit : INFINITY;
}
