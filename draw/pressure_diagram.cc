#include "draw/pressure_diagram.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps of the drawn diagram, at least, over the back's height.
constexpr int kDrawnSteps = 240;

struct Knot {
  double s, P, d;  // depth, PAH(s), dPAH/ds
};

// Monotone piecewise-cubic Hermite slopes (Fritsch-Carlson): a kink of
// PAH(s), where the critical plane moves to another branch, gives no
// overshoot.
void setSlopes(std::vector<Knot>* knots) {
  std::vector<Knot>& k = *knots;
  const std::size_t n = k.size();
  const auto chord = [&](std::size_t i) { return (k[i + 1].P - k[i].P) / (k[i + 1].s - k[i].s); };
  k.front().d = chord(0);
  k.back().d = chord(n - 2);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const double a = chord(i - 1), b = chord(i);
    if (a * b <= 0) {
      k[i].d = 0;
      continue;
    }
    const double ha = k[i].s - k[i - 1].s, hb = k[i + 1].s - k[i].s;
    const double wa = 2 * hb + ha, wb = hb + 2 * ha;
    k[i].d = (wa + wb) / (wa / a + wb / b);
  }
}

double hermite(const Knot& a, const Knot& b, double s) {
  const double h = b.s - a.s, t = (s - a.s) / h;
  const double t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * a.P + (t3 - 2 * t2 + t) * h * a.d + (-2 * t3 + 3 * t2) * b.P +
         (t3 - t2) * h * b.d;
}

}  // namespace

PressureDiagram pressureDiagram(const std::vector<ThrustSample>& samples, double H, double PAH) {
  PressureDiagram d;
  if (!(H > 0) || !std::isfinite(PAH)) return d;
  // The knots: PAH(0) = 0, the samples, PAH(H); samples closer than
  // H / 400 to the knot before them are passed over.
  const double closest = H / 400.0;
  std::vector<Knot> knots = {{0.0, 0.0, 0.0}};
  for (const ThrustSample& t : samples) {
    if (!std::isfinite(t.depth) || !std::isfinite(t.PAH)) return d;
    if (t.depth - knots.back().s >= closest && H - t.depth >= closest) {
      knots.push_back({t.depth, t.PAH, 0.0});
    }
  }
  knots.push_back({H, PAH, 0.0});
  setSlopes(&knots);

  // Steps between the knots and a fine grid, PAH between knots from the
  // cubic: each step's p is its chord's slope, so the steps' area
  // telescopes to PAH(H) exactly.
  double depth = 0.0, thrust = 0.0;
  const auto step = [&](double s, double P) {
    d.steps.push_back({depth, s, (P - thrust) / (s - depth)});
    d.pMax = std::fmax(d.pMax, std::fabs(d.steps.back().p));
    d.pMin = std::fmin(d.pMin, d.steps.back().p);
    depth = s;
    thrust = P;
  };
  const double grid = H / kDrawnSteps;
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const Knot& a = knots[i];
    const Knot& b = knots[i + 1];
    for (double s = (std::floor(a.s / grid) + 1) * grid; s < b.s - 1e-9 * H; s += grid) {
      step(s, hermite(a, b, s));
    }
    step(b.s, b.P);
  }
  return d;
}

std::vector<Point> pressureOutline(const PressureDiagram& d, double H, double base, double scale) {
  std::vector<Point> outline;
  if (d.steps.empty()) return outline;
  outline.push_back({base, H});
  for (const PressureStep& s : d.steps) {
    outline.push_back({base - s.p * scale, H - s.top});
    outline.push_back({base - s.p * scale, H - s.bottom});
  }
  outline.push_back({base, 0.0});
  return outline;
}
