/*
 * Bounds gathered by Extent::add and grown by padded become a Mapping onto a page rectangle, with
 * y flipped so y0 sits below y1 on the page; niceTickStep, ticksBetween and tickLabel then pick,
 * list and format an axis's ticks.
 */
#include "draw/page_mapping.h"

#include <algorithm>
#include <cstdio>

void Extent::add(Point p) {
  if (std::isfinite(p.x)) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
  }
  if (std::isfinite(p.y)) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
}

// E.g. x 0..40, y 0..30 with fraction 0.1 grows every side by 4; minimumSize 100 then widens x
// from -4..44 to -30..70 about its centre 20.
Extent padded(const Extent& e, double fraction, double minimumSize) {
  Extent out = e;
  const double grow = fraction * std::max(e.x1 - e.x0, e.y1 - e.y0);
  out.x0 -= grow;
  out.x1 += grow;
  out.y0 -= grow;
  out.y1 += grow;
  const auto widen = [minimumSize](double* lo, double* hi) {
    if (*hi - *lo < minimumSize) {
      const double mid = 0.5 * (*lo + *hi);
      *lo = mid - 0.5 * minimumSize;
      *hi = mid + 0.5 * minimumSize;
    }
  };
  widen(&out.x0, &out.x1);
  widen(&out.y0, &out.y1);
  return out;
}

Mapping fitToScale(const Extent& e, const Rect& r) {
  // The smaller ratio fits both axes: 40 by 30 feet into 400 by 200 points gives s = 6.67, leaving
  // 133 points split evenly left and right.
  const double s = std::min(r.w / (e.x1 - e.x0), r.h / (e.y1 - e.y0));
  const double usedW = s * (e.x1 - e.x0), usedH = s * (e.y1 - e.y0);
  const double left = r.x + 0.5 * (r.w - usedW);
  const double bottom = r.y + r.h - 0.5 * (r.h - usedH);
  return {s, s, left - s * e.x0, bottom + s * e.y0};
}

Mapping fitToRect(const Extent& e, const Rect& r) {
  const double sx = r.w / (e.x1 - e.x0), sy = r.h / (e.y1 - e.y0);
  return {sx, sy, r.x - sx * e.x0, r.y + r.h + sy * e.y0};
}

double niceTickStep(double span, int maxTicks) {
  static const double kMantissas[] = {1.0, 2.0, 5.0};
  // Span 40.5 with 10 ticks gives power 1; steps 1 and 2 give 40.5 and 20.25 intervals, and 5
  // gives 8.1 and wins. A zero span gives power 0, so the next line returns NaN.
  double power = std::pow(10.0, std::floor(std::log10(span / maxTicks)));
  if (!(power > 0) || !std::isfinite(power)) return NAN;
  for (int decade = 0; decade < 4; ++decade, power *= 10.0) {
    for (double m : kMantissas) {
      const double step = m * power;
      if (span / step < maxTicks) return step;
    }
  }
  return NAN;
}

std::vector<double> ticksBetween(double lo, double hi, double step) {
  std::vector<double> ticks;
  if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return ticks;
  // Small slack so that a bound which is itself a multiple survives rounding.
  const double slack = 1e-9 * step;
  const double first = std::ceil((lo - slack) / step);
  // Bounded: far from zero a step can be too small to change k * step.
  for (int i = 0; i < kMaxTicks; ++i) {
    const double t = (first + i) * step;
    if (t > hi + slack) break;
    ticks.push_back(t + 0.0);  // + 0.0 turns -0 into 0
  }
  return ticks;
}

std::string tickLabel(double value, double step) {
  char buf[64];
  value += 0.0;  // no "-0"
  if (std::fabs(value) >= 1e6 || (step > 0 && step < 1e-4)) {
    std::snprintf(buf, sizeof buf, "%.3g", value);
  } else {
    // A step of 0.05 has -log10 of 1.30, so two decimals, as in "0.05".
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  }
  return buf;
}
