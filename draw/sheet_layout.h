// Where everything goes on the sheet: the panels, the scale of the section,
// the axes, and the trial plot's points on the page. Pure: the renderer only
// follows it.
#ifndef PAWEDGE_DRAW_SHEET_LAYOUT_H_
#define PAWEDGE_DRAW_SHEET_LAYOUT_H_

#include <cstddef>
#include <vector>

#include "draw/page_mapping.h"
#include "draw/plot_scale.h"
#include "draw/problem_analysis.h"
#include "draw/section_geometry.h"

// A4 landscape, in points.
inline constexpr double kPageWidth = 842.0;
inline constexpr double kPageHeight = 595.0;
// Height of one warning line on the page.
inline constexpr double kWarningLineHeight = 14.0;

struct AxisTicks {
  double step = 0;
  std::vector<double> values;
};

// A trial's value on the plot: on the page, or at the edge of the axes box
// where it lies off the scale; unset (NaN) when a value is NaN.
struct PlotMark {
  Point at{NAN, NAN};
  OffScale off = OffScale::kNo;
};

struct SheetLayout {
  Rect page;
  Rect sectionPanel;   // frame around the section, its axes and warnings
  Rect warningBox;     // top of the section panel; zero height without warnings
  Rect sectionArea;    // what the section is fitted into
  Mapping section;     // feet to page, one scale for both axes
  Extent sectionExtent;
  AxisTicks sectionX, sectionY;  // in feet

  Rect plotPanel;      // frame of the trial plot
  Rect plotArea;       // its axes box
  Mapping plot;        // (THETA, weight) to page
  Extent plotExtent;
  AxisTicks plotX, plotY;
  // One mark per trial, in search order; the axes span only the values on
  // the scale (plot_scale.h).
  std::vector<PlotMark> plotWABD, plotWACGB;
  int plotOffScaleTrials = 0;  // trials with a value marked at the edge
  double plotConvergedX = NAN;  // page x of the converged THETA

  Rect titleBlock;
};

SheetLayout layoutSheet(const ProblemAnalysis& a, const SectionGeometry& s,
                        std::size_t warningCount);

#endif  // PAWEDGE_DRAW_SHEET_LAYOUT_H_
