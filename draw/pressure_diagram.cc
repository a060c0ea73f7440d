#include "draw/pressure_diagram.h"

#include <cmath>
#include <cstdlib>

PressureDiagram pressureDiagram(const std::vector<ThrustSample>& samples, double H, double PAH) {
  PressureDiagram d;
  if (!(H > 0) || !std::isfinite(PAH)) return d;
  const double closest = H / 400.0;
  double depth = 0.0, thrust = 0.0;  // the last kept sample
  const auto keep = [&](double s, double P) {
    d.steps.push_back({depth, s, (P - thrust) / (s - depth)});
    d.pMax = std::fmax(d.pMax, std::fabs(d.steps.back().p));
    depth = s;
    thrust = P;
  };
  for (const ThrustSample& t : samples) {
    if (!std::isfinite(t.depth) || !std::isfinite(t.PAH)) return {};
    if (t.depth - depth >= closest && H - t.depth >= closest) keep(t.depth, t.PAH);
  }
  keep(H, PAH);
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
