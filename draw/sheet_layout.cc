#include "draw/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/label_placer.h"
#include "draw/text_wrap.h"

namespace {

// How many times the soil in the drawing a weight may be and still set the
// scale: the first trials of a search lie well outside the drawn section.
constexpr double kWeightRoom = 100.0;

constexpr double kMargin = 16.0;        // page edge to the panels
constexpr double kGap = 16.0;           // between panels
constexpr double kRightColumn = 254.0;  // width of the plot and the title block
constexpr double kPlotHeight = 200.0;
// Room inside a panel for the axis labels: left, bottom, top, right.
constexpr double kAxisLeft = 44.0, kAxisBottom = 30.0, kAxisTop = 32.0, kAxisRight = 10.0;
constexpr double kPlotNoteLine = 10.0;

// The warnings' text from the box's sides.
constexpr double kWarningInset = 8.0;

Rect inset(const Rect& r, double left, double top, double right, double bottom) {
  return {r.x + left, r.y + top, r.w - left - right, r.h - top - bottom};
}

}  // namespace

AxisTicks ticksFor(double lo, double hi, int maxTicks) {
  AxisTicks t;
  t.step = niceTickStep(hi - lo, maxTicks);
  t.values = ticksBetween(lo, hi, t.step);
  return t;
}

Extent paddedEachAxis(Extent e, double fraction, double minimumX, double minimumY) {
  const auto grow = [fraction](double* lo, double* hi, double minimum) {
    const double span = *hi - *lo;
    const double g = span > 0 ? fraction * span : 0.5 * minimum;
    *lo -= g;
    *hi += g;
  };
  grow(&e.x0, &e.x1, minimumX);
  grow(&e.y0, &e.y1, minimumY);
  return e;
}

SheetFrame sheetFrame(std::size_t warningLines) {
  SheetFrame f;
  f.page = {0, 0, kPageWidth, kPageHeight};
  const double rightX = kPageWidth - kMargin - kRightColumn;
  f.sectionPanel = {kMargin, kMargin, rightX - kGap - kMargin, kPageHeight - 2 * kMargin};
  f.plotPanel = {rightX, kMargin, kRightColumn, kPlotHeight};
  f.titleBlock = {rightX, kMargin + kPlotHeight + kGap, kRightColumn,
                  kPageHeight - 2 * kMargin - kPlotHeight - kGap};
  // The section: warnings on top, axes left and below.
  const double warningHeight =
      warningLines == 0 ? 0.0 : 8.0 + kWarningLineHeight * static_cast<double>(warningLines);
  f.warningBox = {f.sectionPanel.x + 6, f.sectionPanel.y + 6, f.sectionPanel.w - 12,
                  warningHeight};
  f.sectionArea = inset(f.sectionPanel, kAxisLeft, 24 + warningHeight, kAxisRight, kAxisBottom);
  f.plotArea = inset(f.plotPanel, kAxisLeft, kAxisTop, kAxisRight, kAxisBottom);
  return f;
}

std::vector<std::string> warningLines(const std::vector<std::string>& warnings,
                                      const TextMeasure& measure) {
  const double room = sheetFrame(1).warningBox.w - 2 * kWarningInset;
  std::vector<std::string> lines;
  for (const std::string& w : warnings) {
    for (std::string& line : wrapText("WARNING: " + w, kWarningTextSize, true, room, measure)) {
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

std::vector<PlacedLabel> warningLabels(const Rect& box, const std::vector<std::string>& lines,
                                       const TextMeasure& measure) {
  std::vector<PlacedLabel> labels;
  double y = box.y + 4 + 0.75 * kWarningLineHeight;
  for (const std::string& line : lines) {
    const Point at{box.x + kWarningInset, y};
    labels.push_back({LabelRole::kWarning, line, kWarningTextSize, true,
                      {at, 0, measure(line, kWarningTextSize, true), kAscent * kWarningTextSize,
                       kDescent * kWarningTextSize}});
    y += kWarningLineHeight;
  }
  return labels;
}

double sectionTickStep(const Extent& e) {
  return niceTickStep(std::max(e.x1 - e.x0, e.y1 - e.y0), 10);
}

double weightScaleLimit(const ProblemInput& in, const Extent& section) {
  if (section.empty()) return INFINITY;
  const double width = section.x1 - section.x0, height = section.y1 - section.y0;
  const double limit =
      kWeightRoom * (std::fabs(in.GAMMA) * width * height + std::fabs(in.WSC) * width);
  return std::isfinite(limit) ? limit : INFINITY;
}

SheetLayout layoutSheet(const ProblemAnalysis& a, const SectionGeometry& s,
                        std::size_t warningLines) {
  SheetLayout l;
  const SheetFrame f = sheetFrame(warningLines);
  l.page = f.page;
  l.sectionPanel = f.sectionPanel;
  l.plotPanel = f.plotPanel;
  l.titleBlock = f.titleBlock;
  l.warningBox = f.warningBox;
  l.sectionArea = f.sectionArea;
  l.sectionExtent = s.extent;
  l.section = fitToScale(s.extent, l.sectionArea);
  const double step = sectionTickStep(s.extent);
  l.sectionX = {step, ticksBetween(s.extent.x0, s.extent.x1, step)};
  l.sectionY = {step, ticksBetween(s.extent.y0, s.extent.y1, step)};

  // The trial plot: THETA across, both weights up.
  l.plotArea = f.plotArea;
  const double weightLimit = weightScaleLimit(a.input, s.extent);
  const auto onScale = [&](double THETA, double w) {
    return std::fabs(THETA) <= kThetaScaleLimit && std::fabs(w) <= weightLimit;
  };
  Extent e;
  for (const TrialPoint& t : a.trials) {
    if (onScale(t.THETA, t.WABD)) e.add({t.THETA, t.WABD});
    if (onScale(t.THETA, t.WACGB)) e.add({t.THETA, t.WACGB});
  }
  if (e.x0 > e.x1) e.x0 = 0, e.x1 = 10;  // no finite THETA: the search's first step
  if (e.y0 > e.y1) e.y0 = 0, e.y1 = 1;   // no finite weight: an empty axis
  l.plotExtent = paddedEachAxis(e, 0.06, 2.0, 2.0);
  l.plotX = ticksFor(l.plotExtent.x0, l.plotExtent.x1, 6);
  l.plotY = ticksFor(l.plotExtent.y0, l.plotExtent.y1, 6);
  const Extent& pe = l.plotExtent;
  const auto placeMarks = [&] {
    l.plot = fitToRect(l.plotExtent, l.plotArea);
    l.plotWABD.clear();
    l.plotWACGB.clear();
    l.plotOffScaleTrials = 0;
    for (const TrialPoint& t : a.trials) {
      const auto mark = [&](double w) {
        PlotMark m;
        if (std::isnan(t.THETA) || std::isnan(w)) return m;
        // The weight's edge first: a value that is off both ways shows
        // where the weight went.
        if (w > pe.y1) m.off = OffScale::kAbove;
        else if (w < pe.y0) m.off = OffScale::kBelow;
        else if (t.THETA < pe.x0) m.off = OffScale::kLeft;
        else if (t.THETA > pe.x1) m.off = OffScale::kRight;
        m.at = l.plot.toPage({std::clamp(t.THETA, pe.x0, pe.x1), std::clamp(w, pe.y0, pe.y1)});
        return m;
      };
      l.plotWABD.push_back(mark(t.WABD));
      l.plotWACGB.push_back(mark(t.WACGB));
      if (l.plotWABD.back().off != OffScale::kNo || l.plotWACGB.back().off != OffScale::kNo) {
        ++l.plotOffScaleTrials;
      }
    }
  };
  placeMarks();
  // The note of trials off the scale takes a line of its own above the axes.
  if (l.plotOffScaleTrials > 0) {
    l.plotArea.y += kPlotNoteLine;
    l.plotArea.h -= kPlotNoteLine;
    placeMarks();
  }
  if (a.outcome.result) l.plotConvergedX = l.plot.toPage({a.outcome.result->THETA, 0}).x;
  return l;
}
