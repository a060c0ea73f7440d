// Everything the drawing of one pawedge-solve wall shows, worked out
// before any drawing call: the wall as read, the engine's solution and its
// trace (the trials of P over the plane's angle, the kinks, the PAH(s)
// samples, the wedge), pawedge-solve's own warnings, the section in the
// file's length unit and the layout on the page.
#ifndef PAWEDGE_DRAW_WALL_SHEET_H_
#define PAWEDGE_DRAW_WALL_SHEET_H_

#include <string>
#include <string_view>
#include <vector>

#include "engine/wall_solution.h"
#include "draw/sheet_layout.h"
#include "draw/wall_section.h"
#include "draw/wall_units.h"
#include "review/wall_warnings.h"
#include "wallfile/wall_input.h"

struct WallSheetLayout {
  SheetFrame frame;
  Mapping section;  // lengths to page, one scale for both axes
  Extent sectionExtent;
  AxisTicks sectionX, sectionY;

  // P over the plane's angle RHO: a mark per trial, in the engine's order;
  // the axes span the finite P within a few times the critical one.
  Mapping plot;
  Extent plotExtent;
  AxisTicks plotX, plotY;
  std::vector<PlotMark> trials;
  int offScaleTrials = 0;
  std::vector<double> kinkX;      // page x of each plane the engine took exactly
  Point maximum{NAN, NAN};        // the critical plane's trial, on the page
};

struct WallSheet {
  std::string source;  // the input file's stem, as drawableText
  std::string title;   // the wall's title, made safe as a drawing title
  int number = 0;      // the wall's number in its file, from 1
  UnitNames units;
  WallInput input;
  WallSolution solution;
  WallSolveTrace trace;
  std::vector<SolveWarning> warningKinds;
  std::vector<std::string> warnings;  // pawedge-solve's explanation of each
  WallSection section;
  WallSheetLayout layout;
};

// Solves the wall and lays out its drawing. units: the file's ("ft-kip",
// "m-kN").
WallSheet buildWallSheet(const WallInput& in, std::string_view units, std::string_view source,
                         int number);

#endif  // PAWEDGE_DRAW_WALL_SHEET_H_
