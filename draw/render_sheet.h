// Draws a sheet on a cairo context whose user space is the page in points
// (kPageWidth by kPageHeight). The sheet decides every position; these
// functions only draw it.
#ifndef PAWEDGE_DRAW_RENDER_SHEET_H_
#define PAWEDGE_DRAW_RENDER_SHEET_H_

#include <cairo.h>

#include <string>
#include <vector>

#include "draw/cairo_pen.h"
#include "draw/placed_label.h"
#include "draw/sheet.h"

void renderSheet(cairo_t* cr, const Sheet& sheet);

// The three parts of the sheet, each in its own panel: the section
// (render_section.cc), the trial plot (render_trial_plot.cc) and the title
// block, drawn here with the page.
void renderSection(cairo_t* cr, const Sheet& sheet);
void renderTrialPlot(cairo_t* cr, const Sheet& sheet);
void renderTitleBlock(cairo_t* cr, const Sheet& sheet);

// Pieces both kinds of sheet draw: the grid and axes of a section drawn to
// scale in `unit`, labels as placed, the red box of warnings with its
// lines, and the colour of a label's role.
void drawSectionAxes(cairo_t* cr, const Mapping& m, const Extent& e, const AxisTicks& xs,
                     const AxisTicks& ys, const std::string& unit);
void drawLabels(cairo_t* cr, const std::vector<PlacedLabel>& labels);
void drawWarningBox(cairo_t* cr, const Rect& box, const std::vector<PlacedLabel>& lines);
Colour labelColour(LabelRole role);

#endif  // PAWEDGE_DRAW_RENDER_SHEET_H_
