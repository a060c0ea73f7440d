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

  // P over the plane's angle RHO: a mark per trial, in the engine's order.
  // The axes span what matters about the critical plane: from its P (or 0)
  // to 0 and to the trials within kPlotNearDeg of it (down to the least of
  // those about an active maximum, up to the greatest about a passive
  // minimum); a trial beyond is an arrow at the edge.
  Mapping plot;
  Extent plotExtent;
  AxisTicks plotX, plotY;
  std::vector<PlotMark> trials;
  int offScaleTrials = 0;
  std::vector<double> kinkX;      // page x of each plane the engine took exactly
  // The critical plane's trial, on the page (where the log spiral governs
  // a passive wall, the least plane's), and the spiral's P as a line across.
  Point maximum{NAN, NAN};
  double spiralY = NAN;
  // A wall at rest has no trials: its panel holds a note instead.
  bool hasPlot = true;
};

// The plot's texts, and how many lines its legend takes above the axes.
struct WallPlotTexts {
  std::vector<PlacedLabel> labels;
  Rect room;  // the plot's panel
};

// The title block's texts, set in the box without a cut.
struct WallTitleBlockText {
  std::vector<PlacedLabel> labels;
  double ruleY = 0;  // the line under the header
  int listedLoads = 0;  // loads of each kind with rows of their own
};

// Trials within this many degrees of the critical plane set the plot's
// lower end.
inline constexpr double kPlotNearDeg = 15.0;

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
  std::vector<PlacedLabel> warningLabels;
  WallPlotTexts plotTexts;
  WallTitleBlockText titleBlock;
};

// The sheet's warnings: pawedge-solve's, each in its words, then in the
// sheet's own the results it shows beyond those pawedge-solve's
// non-finite warning names (the static thrust and the seismic increment)
// that are not finite: no NaN stands on a sheet unflagged.
std::vector<std::string> wallSheetWarnings(const std::vector<SolveWarning>& kinds,
                                           const WallInput& in, const WallSolution& w);

// Solves the wall and lays out its drawing, its text as `measure` sets it.
// units: the file's ("ft-kip", "m-kN").
WallSheet buildWallSheet(const WallInput& in, std::string_view units, std::string_view source,
                         int number, const TextMeasure& measure);

#endif  // PAWEDGE_DRAW_WALL_SHEET_H_
