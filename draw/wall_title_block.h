// The text of a pawedge-solve wall's title block: every input and every
// result, each with its unit, in the file's units.
#ifndef PAWEDGE_DRAW_WALL_TITLE_BLOCK_H_
#define PAWEDGE_DRAW_WALL_TITLE_BLOCK_H_

#include <vector>

#include "draw/title_block.h"
#include "draw/wall_sheet.h"

// The inputs: height, batter, the ground points, the soil, the wall
// friction, the crack, the seismic coefficients, the loads and the water;
// at most `listed` ground points and loads of each kind get rows of their
// own, the rest are counted.
std::vector<TitleRow> wallInputRows(const WallSheet& sheet, std::size_t listed = 4);

// The results as pawedge-solve reports them; only those that need no
// thrust when the thrust is unbounded.
std::vector<TitleRow> wallResultRows(const WallSheet& sheet);

// The whole block in the sheet's title block: the header, the title and
// the file wrapped to the box, then the inputs and the results in two
// columns, each value wrapped to its column. The text is set as large as
// lets everything fit, and as few loads are listed as it takes.
WallTitleBlockText layoutWallTitleBlock(const WallSheet& sheet, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_WALL_TITLE_BLOCK_H_
