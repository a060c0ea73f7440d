// Draws a pawedge-solve wall's sheet on a cairo context whose user space
// is the page in points. The sheet decides every position.
#ifndef PAWEDGE_DRAW_RENDER_WALL_SHEET_H_
#define PAWEDGE_DRAW_RENDER_WALL_SHEET_H_

#include <cairo.h>

#include "draw/wall_sheet.h"

void renderWallSheet(cairo_t* cr, const WallSheet& sheet);

#endif  // PAWEDGE_DRAW_RENDER_WALL_SHEET_H_
