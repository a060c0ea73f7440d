#include "draw/wall_sheet.h"

#include <algorithm>
#include <cmath>

#include "draw/drawing_title.h"

namespace {

// How far beyond the critical P the plot's axis reaches: trials near a
// plane where P grows without bound would flatten the rest.
constexpr double kPlotRoom = 3.0;

WallSheetLayout layoutWallSheet(const WallSheet& w) {
  WallSheetLayout l;
  l.frame = sheetFrame(w.warnings.size());
  const Extent& e = w.section.extent;
  l.sectionExtent = e;
  l.section = fitToScale(e, l.frame.sectionArea);
  const double step = sectionTickStep(e);
  l.sectionX = {step, ticksBetween(e.x0, e.x1, step)};
  l.sectionY = {step, ticksBetween(e.y0, e.y1, step)};

  // The scale of P: the critical P, or for an unbounded wall the trials'
  // own middle, with room around it.
  const std::vector<ThrustTrial>& trials = w.trace.search.trials;
  double reference = std::fabs(w.solution.P);
  if (!std::isfinite(reference)) {
    std::vector<double> sizes;
    for (const ThrustTrial& t : trials) {
      if (std::isfinite(t.P)) sizes.push_back(std::fabs(t.P));
    }
    reference = 1.0;
    if (!sizes.empty()) {
      std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
      reference = sizes[sizes.size() / 2];
    }
  }
  const double limit = kPlotRoom * std::max(reference, 1e-300);
  Extent pe;
  for (const ThrustTrial& t : trials) {
    if (std::isfinite(t.rhoDeg)) pe.add({t.rhoDeg, NAN});
    if (std::isfinite(t.P) && std::fabs(t.P) <= limit) pe.add({NAN, t.P});
  }
  pe.add({NAN, 0.0});
  if (pe.x0 > pe.x1) pe.x0 = 0, pe.x1 = 90;
  l.plotExtent = paddedEachAxis(pe, 0.05, 2.0, 1.0);
  l.plot = fitToRect(l.plotExtent, l.frame.plotArea);
  l.plotX = ticksFor(l.plotExtent.x0, l.plotExtent.x1, 6);
  l.plotY = ticksFor(l.plotExtent.y0, l.plotExtent.y1, 6);
  const Extent& x = l.plotExtent;
  for (const ThrustTrial& t : trials) {
    PlotMark m;
    if (!std::isnan(t.P) && !std::isnan(t.rhoDeg)) {
      if (t.P > x.y1) m.off = OffScale::kAbove;
      else if (t.P < x.y0) m.off = OffScale::kBelow;
      m.at = l.plot.toPage({std::clamp(t.rhoDeg, x.x0, x.x1), std::clamp(t.P, x.y0, x.y1)});
    }
    if (m.off != OffScale::kNo) ++l.offScaleTrials;
    l.trials.push_back(m);
  }
  for (double k : w.trace.search.kinksDeg) l.kinkX.push_back(l.plot.toPage({k, 0}).x);
  if (!w.solution.unbounded) {
    l.maximum = l.plot.toPage({w.solution.planeDeg, w.solution.P});
  }
  return l;
}

}  // namespace

WallSheet buildWallSheet(const WallInput& in, std::string_view units, std::string_view source,
                         int number) {
  WallSheet w;
  w.source = drawableText(source);
  w.title = drawingTitle(in.title);
  w.number = number;
  w.units = unitNames(units);
  w.input = in;
  w.solution = solveWall(in.section, &w.trace);
  w.warningKinds = wallWarnings(in, w.solution);
  for (SolveWarning k : w.warningKinds) w.warnings.push_back(explainWarning(k, in, w.solution));
  w.section = buildWallSection(in.section, w.solution, w.trace);
  w.layout = layoutWallSheet(w);
  return w;
}
