// The text of a pawedge-solve wall's title block: every input and every
// result, each with its unit, in the file's units.
#ifndef PAWEDGE_DRAW_WALL_TITLE_BLOCK_H_
#define PAWEDGE_DRAW_WALL_TITLE_BLOCK_H_

#include <vector>

#include "draw/title_block.h"
#include "draw/wall_sheet.h"

// The inputs: height, batter, the ground points, the soil, the wall
// friction, the crack, the seismic coefficients, the loads and the water.
std::vector<TitleRow> wallInputRows(const WallSheet& sheet);

// The results as pawedge-solve reports them; only those that need no
// thrust when the thrust is unbounded.
std::vector<TitleRow> wallResultRows(const WallSheet& sheet);

#endif  // PAWEDGE_DRAW_WALL_TITLE_BLOCK_H_
