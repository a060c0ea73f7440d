// Where everything goes on the sheet: the panels, the scale of the section,
// the axes, and the trial plot's points on the page. Pure: the renderer only
// follows it.
#ifndef PAWEDGE_DRAW_SHEET_LAYOUT_H_
#define PAWEDGE_DRAW_SHEET_LAYOUT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "draw/page_mapping.h"
#include "draw/placed_label.h"
#include "draw/problem_analysis.h"
#include "draw/section_geometry.h"

// A4 landscape, in points.
inline constexpr double kPageWidth = 842.0;
inline constexpr double kPageHeight = 595.0;
// The size of the section's labels, the body text of a sheet: nothing a
// reader must not miss is set smaller.
inline constexpr double kBodyTextSize = 9.0;
// Warnings stand out: bold, above the body size, wrapped to the box and
// never set smaller to fit it.
inline constexpr double kWarningTextSize = 10.0;
inline constexpr double kWarningLineHeight = 13.0;

// Which trials the trial plot's axes are scaled to. A search that runs away
// (PHI 0 drives THETA towards 0 and WACGB towards 1e306) must not squash
// every other trial onto one line: values that are not finite or are far
// beyond what the problem can give stay off the scale and are marked at the
// plot's edge instead.
//
// THETA beyond a full turn either way says nothing an angle could.
inline constexpr double kThetaScaleLimit = 360.0;

// The largest weight, in k/ft, that the weight axis is scaled to: a
// hundred times what all the soil of the drawn section weighs, with the
// surcharge on all of its width. INFINITY when that is not a finite
// number (only finiteness is asked then).
double weightScaleLimit(const ProblemInput& in, const Extent& section);

// Where a trial's value stands against the scaled axes.
enum class OffScale {
  kNo,     // on the scale
  kAbove,  // beyond the top of the weight axis (or +infinity)
  kBelow,  // beyond its bottom (or -infinity)
  kLeft,   // THETA beyond the left end
  kRight,  // THETA beyond the right end
};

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

// The panels of a sheet, the same for a pawedge problem and a
// pawedge-solve wall: the section on the left under its warnings, the plot
// of the trials top right, the title block below it.
struct SheetFrame {
  Rect page;
  Rect sectionPanel, warningBox, sectionArea;
  Rect plotPanel, plotArea;
  Rect titleBlock;
};
// warningLines: the lines of the warnings as warningLines sets them.
SheetFrame sheetFrame(std::size_t warningLines);

// Each warning, headed "WARNING: ", in lines that fit the warning box.
std::vector<std::string> warningLines(const std::vector<std::string>& warnings,
                                      const TextMeasure& measure);

// The lines set in the box, from its top.
std::vector<PlacedLabel> warningLabels(const Rect& box, const std::vector<std::string>& lines,
                                       const TextMeasure& measure);

// Ticks of about maxTicks intervals over [lo, hi].
AxisTicks ticksFor(double lo, double hi, int maxTicks);

// Grows each axis by `fraction` of its own span, and an axis with no span
// by half of `minimum` to each side.
Extent paddedEachAxis(Extent e, double fraction, double minimumX, double minimumY);

// One tick step for both axes of a section drawn to scale, so that its
// grid reads as squares.
double sectionTickStep(const Extent& e);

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
  // the scale (weightScaleLimit, kThetaScaleLimit).
  std::vector<PlotMark> plotWABD, plotWACGB;
  int plotOffScaleTrials = 0;  // trials with a value marked at the edge
  double plotConvergedX = NAN;  // page x of the converged THETA

  Rect titleBlock;
};

SheetLayout layoutSheet(const ProblemAnalysis& a, const SectionGeometry& s,
                        std::size_t warningLines);

#endif  // PAWEDGE_DRAW_SHEET_LAYOUT_H_
