// Draws a sheet on a cairo context whose user space is the page in points
// (kPageWidth by kPageHeight). The sheet decides every position; these
// functions only draw it.
#ifndef PAWEDGE_DRAW_RENDER_SHEET_H_
#define PAWEDGE_DRAW_RENDER_SHEET_H_

#include <cairo.h>

#include "draw/sheet.h"

void renderSheet(cairo_t* cr, const Sheet& sheet);

// The three parts of the sheet, each in its own panel: the section
// (render_section.cc), the trial plot (render_trial_plot.cc) and the title
// block, drawn here with the page.
void renderSection(cairo_t* cr, const Sheet& sheet);
void renderTrialPlot(cairo_t* cr, const Sheet& sheet);
void renderTitleBlock(cairo_t* cr, const Sheet& sheet);

#endif  // PAWEDGE_DRAW_RENDER_SHEET_H_
