#include "draw/wall_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "draw/text_measure_test_support.h"
#include "draw/wall_sheet.h"
#include "engine/angles.h"

namespace {

WallInput sloping(double height) {
  WallInput in;
  GeneralSection& s = in.section;
  s.height = height;
  s.ground = {{10, height + 5}, {30, height + 8}};
  s.gamma = 18;
  s.phiDeg = 32;
  s.deltaDeg = 15;
  return in;
}

// Strips over one another and line loads among them on a sloping ground:
// every arrow stands on the ground, and a line load reaches above the
// strips over it.
TEST(WallSectionTest, LoadArrowsStandOnTheGround) {
  WallInput in = sloping(20);
  GeneralSection& s = in.section;
  s.surcharge = 2;
  s.loads[kStripLoad] = {{4, 8, 10}, {11, 15, 12}, {6, 29, 17}, {5, 9, 20}, {32, 36, 20}};
  s.loads[kTrapezoidLoad] = {{2, 12, 0, 30}};
  for (double x : {3.0, 8.3, 13.6, 18.9, 24.2, 29.5, 34.8, 40.1}) {
    s.loads[kLineLoad].push_back({x, 100});
  }
  const WallSection d = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure()).section;
  ASSERT_EQ(d.rows.size(), 7u);
  ASSERT_EQ(d.points.size(), 8u);
  EXPECT_GE(d.layers, 3);
  for (const LoadRow& r : d.rows) {
    for (const LoadArrow& a : r.arrows) {
      EXPECT_NEAR(a.head.y, groundHeightAt(s, a.head.x), 1e-12) << r.index << " at " << a.head.x;
      EXPECT_EQ(a.tail.x, a.head.x);
      EXPECT_GE(a.tail.y, a.head.y);
    }
  }
  for (const PointLoadArrow& p : d.points) {
    const LoadArrow& a = p.arrow;
    EXPECT_NEAR(a.head.y, groundHeightAt(s, a.head.x), 1e-12) << "line " << p.index;
    for (const LoadRow& r : d.rows) {
      if (a.head.x < r.arrows.front().head.x || a.head.x > r.arrows.back().head.x) continue;
      for (const LoadArrow& b : r.arrows) {
        EXPECT_GT(a.tail.y - a.head.y, b.tail.y - b.head.y) << "line " << p.index;
      }
    }
  }
}

// The thrust at YBAR is P when the back is dry, and the resultant of P
// and the water, along (PAH, PAV), when water presses on it; the water's
// own arrow points at where the engine puts its force.
TEST(WallSectionTest, EachForceAtItsOwnPoint) {
  static const struct {
    const char* name;
    double level;  // of the water; 0: none
    double batter;
  } cases[] = {{"dry", 0, 0}, {"water at mid-height", 5, 0}, {"water, battered back", 3, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WallInput in = sloping(10);
    GeneralSection& s = in.section;
    s.batterDeg = c.batter;
    if (c.level > 0) {
      s.hasWater = true;
      s.water = {c.level, 19.5, 9.81, false};
    }
    const WallSheet sheet = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure());
    const WallSolution& w = sheet.solution;
    const WallSection& d = sheet.section;
    const double tanOmega = std::tan(c.batter * kRadiansPerDegree);
    EXPECT_NEAR(d.thrust.head.y, w.ybar, 1e-12);
    EXPECT_NEAR(d.thrust.head.x, -w.ybar * tanOmega, 1e-12);
    const double along = std::atan2(d.thrust.tail.y - d.thrust.head.y,
                                    d.thrust.tail.x - d.thrust.head.x);
    EXPECT_EQ(d.thrustIsResultant, c.level > 0);
    if (c.level > 0) {
      EXPECT_NEAR(along, std::atan2(w.PAV, w.PAH), 1e-9);
      const PlanePoint<double> at =
          sheet.trace.forcesAt[static_cast<std::size_t>(ForceKind::kBackWater)];
      EXPECT_NEAR(d.waterForce.head.x, at.x, 1e-12);
      EXPECT_NEAR(d.waterForce.head.y, at.y, 1e-12);
    } else {
      EXPECT_NEAR(along, (c.batter + s.deltaDeg) * kRadiansPerDegree, 1e-9);
      EXPECT_FALSE(isFinite(d.waterForce.head));
    }
  }
}

// P(RHO) of a c-phi wall falls to large negative values on both flanks:
// the plot spans the maximum and the trials about it, and marks the rest
// at its edge.
TEST(WallSectionTest, ThePlotOfPIsScaledToTheMaximum) {
  WallInput in;
  GeneralSection& s = in.section;
  s.height = 4;
  s.gamma = 18;
  s.phiDeg = 28;
  s.cohesion = 5;
  s.crack = CrackRule::kRankine;
  s.deltaDeg = 15;
  const WallSheet sheet = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure());
  const WallSheetLayout& l = sheet.layout;
  const WallSolution& w = sheet.solution;
  double nearLeast = 0, least = 0;
  int outside = 0;
  for (const ThrustTrial& t : sheet.trace.search.trials) {
    least = std::min(least, t.P);
    if (std::fabs(t.rhoDeg - w.planeDeg) <= kPlotNearDeg) nearLeast = std::min(nearLeast, t.P);
    outside += t.P < l.plotExtent.y0 || t.P > l.plotExtent.y1;
  }
  ASSERT_LT(least, -w.P);  // the flanks reach far below
  const double span = l.plotExtent.y1 - l.plotExtent.y0;
  EXPECT_LE(l.plotExtent.y0, nearLeast);
  EXPECT_GE(l.plotExtent.y0, nearLeast - 0.1 * span);
  EXPECT_GE(l.plotExtent.y1, w.P);
  EXPECT_LE(l.plotExtent.y1, w.P + 0.1 * span);
  EXPECT_GT(outside, 0);
  EXPECT_EQ(l.offScaleTrials, outside);
  const auto marked = std::count_if(l.trials.begin(), l.trials.end(),
                                    [](const PlotMark& m) { return m.off != OffScale::kNo; });
  EXPECT_EQ(marked, outside);
}

// A sheet flags every result it shows that is not finite, those that
// pawedge-solve's own warning leaves out too.
TEST(WallSectionTest, NoNaNStandsOnASheetUnflagged) {
  WallSolution finite;
  finite.Pstatic = 1;
  finite.dPseismic = 0.5;
  WallSolution both = finite, unbounded = finite;
  both.Pstatic = NAN;
  both.dPseismic = INFINITY;
  unbounded.unbounded = true;
  unbounded.dPseismic = NAN;  // not shown for an unbounded wall
  static const struct {
    const WallSolution* w;
    std::vector<std::string> warnings;
  } cases[] = {{&finite, {}},
               {&both, {"not finite: P static NaN, \u0394P seismic Infinity"}},
               {&unbounded, {}}};
  for (const auto& c : cases) EXPECT_EQ(wallSheetWarnings({}, WallInput{}, *c.w), c.warnings);

  // Results beyond what the arithmetic carries get the red box.
  WallInput in;
  in.section.height = 1e100;
  in.section.gamma = 1e300;
  in.section.phiDeg = 30;
  const WallSheet sheet = buildWallSheet(in, "m-kN", "t", 1, sheetTextMeasure());
  ASSERT_FALSE(std::isfinite(sheet.solution.P));
  EXPECT_FALSE(sheet.warningLabels.empty());
}

}  // namespace
