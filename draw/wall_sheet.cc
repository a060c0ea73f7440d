#include "draw/wall_sheet.h"

#include <algorithm>
#include <cmath>

#include "draw/drawing_title.h"
#include "draw/label_placer.h"
#include "draw/text_wrap.h"
#include "draw/title_block.h"
#include "draw/wall_title_block.h"

namespace {

// How far beyond the critical P the plot's axis reaches for an unbounded
// wall, about the trials' middle: trials near a plane where P grows without
// bound would flatten the rest.
constexpr double kPlotRoom = 3.0;

// The plot's texts, in points.
constexpr double kPlotTitleSize = 10.0, kPlotTextSize = 7.5, kPlotNameSize = 8.0;
constexpr double kPlotLegendPitch = 9.5;

bool isPassive(const WallSheet& w) { return w.input.section.pressure == EarthPressure::kPassive; }

// The plane the plot rings, as (RHO, P): the critical plane; where the log
// spiral governs a passive wall, which has no plane, the least plane, the
// trial whose P is the planar thrust. NaN for an unbounded wall.
Point ringedPlane(const WallSheet& w) {
  const WallSolution& s = w.solution;
  if (s.unbounded) return {NAN, NAN};
  if (!s.logSpiralGoverns) return {s.planeDeg, s.P};
  Point least{NAN, NAN};
  double off = INFINITY;
  for (const ThrustTrial& t : w.trace.search.trials) {
    if (std::isfinite(t.P) && std::fabs(t.P - s.Pplanar) < off) {
      off = std::fabs(t.P - s.Pplanar);
      least = {t.rhoDeg, t.P};
    }
  }
  return least;
}

std::string plotLegend(const WallSheet& w) {
  const WallSolution& s = w.solution;
  const std::size_t trials = w.trace.search.trials.size(), kinks = w.trace.search.kinksDeg.size();
  std::string legend = std::to_string(trials) + (trials == 1 ? " trial \u00b7 " : " trials \u00b7 ") +
                       std::to_string(kinks) + (kinks == 1 ? " kink (dotted)" : " kinks (dotted)");
  const Point ringed = ringedPlane(w);
  if (s.logSpiralGoverns) {
    legend += " \u00b7 least plane P " + formatValue(s.Pplanar, 3) + " at " +
              formatValue(ringed.x, 2) + "\u00b0 (o) \u00b7 log spiral P " +
              formatValue(s.PlogSpiral, 3) + " (dashed) governs";
  } else if (!s.unbounded) {
    // The passive resistance is the least P over the planes.
    legend += std::string(isPassive(w) ? " \u00b7 min P " : " \u00b7 max P ") +
              formatValue(s.P, 3) + " at " + formatValue(s.planeDeg, 2) + "\u00b0 (o)";
  }
  return legend;
}

// The range of P the plot shows.
void plotRange(const WallSheet& w, Extent* e) {
  const std::vector<ThrustTrial>& trials = w.trace.search.trials;
  e->add({NAN, 0.0});
  if (!w.solution.unbounded) {
    // The critical plane and the trials about it; the far flanks, where P
    // runs away (to large negative values about an active maximum, large
    // positive ones about a passive minimum), are marked at the edge.
    const Point ringed = ringedPlane(w);
    const double sense = isPassive(w) ? -1.0 : 1.0;
    const double P = ringed.y, floor = -kPlotRoom * std::fabs(P);
    e->add({NAN, P});
    if (w.solution.logSpiralGoverns) e->add({NAN, w.solution.PlogSpiral});
    for (const ThrustTrial& t : trials) {
      if (std::isfinite(t.P) && std::fabs(t.rhoDeg - ringed.x) <= kPlotNearDeg &&
          sense * t.P >= floor) {
        e->add({NAN, t.P});
      }
    }
    return;
  }
  // No maximum: the trials' own middle, with room around it.
  std::vector<double> sizes;
  for (const ThrustTrial& t : trials) {
    if (std::isfinite(t.P)) sizes.push_back(std::fabs(t.P));
  }
  double reference = 1.0;
  if (!sizes.empty()) {
    std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 2, sizes.end());
    reference = sizes[sizes.size() / 2];
  }
  const double limit = kPlotRoom * std::max(reference, 1e-300);
  for (const ThrustTrial& t : trials) {
    if (std::isfinite(t.P) && std::fabs(t.P) <= limit) e->add({NAN, t.P});
  }
}

void addText(std::vector<PlacedLabel>* labels, LabelRole role, const std::string& text,
             double size, bool bold, Point at, const TextMeasure& measure, TextAnchor anchor) {
  labels->push_back(setText(role, text, size, bold, at, anchor, measure));
}

// The legend's lines above the axes: what the plot holds, then in red how
// many trials lie off the scale.
std::vector<PlacedLabel> plotLegendLines(const WallSheet& w, int offScale, const Rect& panel,
                                         const TextMeasure& measure) {
  std::vector<PlacedLabel> labels;
  const double room = panel.w - 20;
  double y = panel.y + 15;
  addText(&labels, LabelRole::kText, "P over the plane's angle \u03c1", kPlotTitleSize, true,
          {panel.x + 10, y}, measure, TextAnchor::kLeft);
  y += 12;
  for (const std::string& line : wrapText(plotLegend(w), kPlotTextSize, false, room, measure)) {
    addText(&labels, LabelRole::kMuted, line, kPlotTextSize, false, {panel.x + 10, y}, measure,
            TextAnchor::kLeft);
    y += kPlotLegendPitch;
  }
  if (offScale > 0) {
    const std::string note = std::to_string(offScale) +
                             (offScale == 1 ? " trial" : " trials") +
                             " off the scale: arrows at the edge";
    for (const std::string& line : wrapText(note, kPlotTextSize, false, room, measure)) {
      addText(&labels, LabelRole::kWarning, line, kPlotTextSize, false, {panel.x + 10, y},
              measure, TextAnchor::kLeft);
      y += kPlotLegendPitch;
    }
  }
  return labels;
}

// The axes' figures and names about the plot's box.
void addPlotAxisTexts(const WallSheet& w, const WallSheetLayout& l, const TextMeasure& measure,
                      std::vector<PlacedLabel>* labels) {
  const Rect& a = l.frame.plotArea;
  for (double x : l.plotX.values) {
    addText(labels, LabelRole::kMuted, tickLabel(x, l.plotX.step), kPlotTextSize, false,
            {l.plot.toPage({x, 0}).x, a.y + a.h + 11}, measure, TextAnchor::kCentre);
  }
  for (double y : l.plotY.values) {
    addText(labels, LabelRole::kMuted, tickLabel(y, l.plotY.step), kPlotTextSize, false,
            {a.x - 4, l.plot.toPage({0, y}).y + 3}, measure, TextAnchor::kRight);
  }
  addText(labels, LabelRole::kMuted, "\u03c1, deg above horizontal", kPlotNameSize, false,
          {a.x + a.w, a.y + a.h + 23}, measure, TextAnchor::kRight);
  addText(labels, LabelRole::kMuted, "P, " + std::string(w.units.force), kPlotTextSize, false,
          {a.x, a.y - 4}, measure, TextAnchor::kLeft);
}

// A wall at rest has no wedge and so no trials: its panel says so, and
// how its pressure is found, in place of the plot.
std::vector<PlacedLabel> atRestNote(const WallSheet& w, const Rect& panel,
                                    const TextMeasure& measure) {
  std::vector<PlacedLabel> labels;
  const double room = panel.w - 20;
  double y = panel.y + 15;
  addText(&labels, LabelRole::kText, "At rest: no wedge, no trials", kPlotTitleSize, true,
          {panel.x + 10, y}, measure, TextAnchor::kLeft);
  y += 14;
  const std::string note =
      "The wall does not move, so no wedge slides and there is no P over the plane's angle "
      "to plot. The pressure on the back is K0 times the vertical effective stress and the "
      "surcharge, with the water's pressure below the table: K0 = " +
      formatValue(w.solution.K, 4) + " (OCR " + formatValue(w.input.section.ocr, 2) + ").";
  for (const std::string& line : wrapText(note, kPlotTextSize, false, room, measure)) {
    addText(&labels, LabelRole::kMuted, line, kPlotTextSize, false, {panel.x + 10, y}, measure,
            TextAnchor::kLeft);
    y += kPlotLegendPitch;
  }
  return labels;
}

WallSheetLayout layoutWallSheet(const WallSheet& w, std::size_t warningLines,
                                const TextMeasure& measure, WallPlotTexts* texts) {
  WallSheetLayout l;
  l.frame = sheetFrame(warningLines);
  const Extent& e = w.section.extent;
  l.sectionExtent = e;
  l.section = fitToScale(e, l.frame.sectionArea);
  const double step = sectionTickStep(e);
  l.sectionX = {step, ticksBetween(e.x0, e.x1, step)};
  l.sectionY = {step, ticksBetween(e.y0, e.y1, step)};
  if (w.solution.atRest) {
    l.hasPlot = false;
    texts->room = l.frame.plotPanel;
    texts->labels = atRestNote(w, l.frame.plotPanel, measure);
    return l;
  }

  const std::vector<ThrustTrial>& trials = w.trace.search.trials;
  Extent pe;
  for (const ThrustTrial& t : trials) {
    if (std::isfinite(t.rhoDeg)) pe.add({t.rhoDeg, NAN});
  }
  plotRange(w, &pe);
  if (pe.x0 > pe.x1) pe.x0 = 0, pe.x1 = 90;
  l.plotExtent = paddedEachAxis(pe, 0.05, 2.0, 1.0);
  const Extent& x = l.plotExtent;
  for (const ThrustTrial& t : trials) {
    const bool off = !std::isnan(t.P) && !std::isnan(t.rhoDeg) && (t.P > x.y1 || t.P < x.y0);
    l.offScaleTrials += off;
  }

  // The legend sets the top of the axes.
  const Rect& panel = l.frame.plotPanel;
  texts->room = panel;
  texts->labels = plotLegendLines(w, l.offScaleTrials, panel, measure);
  const double legendEnd = texts->labels.back().box.at.y + kDescent * kPlotTextSize;
  const double top = legendEnd + 8 + kAscent * kPlotTextSize + 4;
  Rect& a = l.frame.plotArea;
  a.h -= top - a.y;
  a.y = top;
  l.plot = fitToRect(l.plotExtent, a);
  l.plotX = ticksFor(x.x0, x.x1, 6);
  l.plotY = ticksFor(x.y0, x.y1, 6);
  for (const ThrustTrial& t : trials) {
    PlotMark m;
    if (!std::isnan(t.P) && !std::isnan(t.rhoDeg)) {
      if (t.P > x.y1) m.off = OffScale::kAbove;
      else if (t.P < x.y0) m.off = OffScale::kBelow;
      m.at = l.plot.toPage({std::clamp(t.rhoDeg, x.x0, x.x1), std::clamp(t.P, x.y0, x.y1)});
    }
    l.trials.push_back(m);
  }
  for (double k : w.trace.search.kinksDeg) l.kinkX.push_back(l.plot.toPage({k, 0}).x);
  if (!w.solution.unbounded) l.maximum = l.plot.toPage(ringedPlane(w));
  if (w.solution.logSpiralGoverns) l.spiralY = l.plot.toPage({0, w.solution.PlogSpiral}).y;
  addPlotAxisTexts(w, l, measure, &texts->labels);
  return l;
}

}  // namespace

std::vector<std::string> wallSheetWarnings(const std::vector<SolveWarning>& kinds,
                                           const WallInput& in, const WallSolution& w) {
  std::vector<std::string> warnings;
  for (SolveWarning k : kinds) warnings.push_back(explainWarning(k, in, w));
  const struct {
    const char* name;
    double value;
    bool shown;
  } results[] = {{"P static", w.Pstatic, true}, {"\u0394P seismic", w.dPseismic, !w.unbounded}};
  std::string names;
  for (const auto& r : results) {
    if (!r.shown || std::isfinite(r.value)) continue;
    names += (names.empty() ? "" : ", ") + std::string(r.name) + " " + formatValue(r.value, 4);
  }
  if (!names.empty()) warnings.push_back("not finite: " + names);
  return warnings;
}

WallSheet buildWallSheet(const WallInput& in, std::string_view units, std::string_view source,
                         int number, const TextMeasure& measure) {
  WallSheet w;
  w.source = drawableText(source);
  w.title = drawingTitle(in.title);
  w.number = number;
  w.units = unitNames(units);
  w.input = in;
  w.solution = solveWall(in.section, &w.trace);
  w.warningKinds = wallWarnings(in, w.solution);
  w.warnings = wallSheetWarnings(w.warningKinds, in, w.solution);
  w.section = buildWallSection(in.section, w.solution, w.trace);
  const std::vector<std::string> lines = warningLines(w.warnings, measure);
  w.layout = layoutWallSheet(w, lines.size(), measure, &w.plotTexts);
  w.warningLabels = warningLabels(w.layout.frame.warningBox, lines, measure);
  w.titleBlock = layoutWallTitleBlock(w, measure);
  return w;
}
