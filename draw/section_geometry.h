// The section of one problem in feet: wall, ground surface, phi-line, the
// converged wedge and the thrust, as points to be drawn to scale. Pure: the
// drawing calls read it and add nothing to it.
#ifndef PAWEDGE_DRAW_SECTION_GEOMETRY_H_
#define PAWEDGE_DRAW_SECTION_GEOMETRY_H_

#include <vector>

#include "draw/page_mapping.h"
#include "draw/problem_analysis.h"

struct SectionGeometry {
  Point origin;     // lower end of the wall, of the trial plane and of the phi-line
  Point C;          // top of the wall, where the slope starts
  Point G;          // where the slope ends and the level surface begins
  Point levelEnd;   // right end of the level surface as drawn
  // A long slope is broken off where the wedge, the maximum-thrust plane
  // and the thrust no longer need it (a few wall heights out), so that the
  // wall keeps its size on the sheet; G, the level surface and the
  // surcharge then lie beyond the break and are named in a note.
  bool broken = false;
  Point breakAt{NAN, NAN};  // on C-G
  // The ground as drawn: C, G and levelEnd, or C and breakAt.
  std::vector<Point> groundLine;
  Point phiEnd;     // where the drawn phi-line leaves the drawing
  // The slope line through C at BETA, as long as C-G; drawn when G is off
  // it, because a trial in case 2 meets this line and not C-G. Its length
  // follows C-G, not G's x, so that a steep BETA cannot stretch the drawing.
  bool offSlope = false;
  Point slopeEnd;
  // The surcharge: arrows standing on the level surface, heads at these
  // points, each arrowLength feet long. Empty when WSC is zero or not finite.
  std::vector<Point> surchargeHeads;
  double arrowLength;

  // The converged trial; all of these are unset when the search did not
  // converge.
  bool hasWedge = false;
  int geometryCase = 0;
  Point B{NAN, NAN}, D{NAN, NAN};
  std::vector<Point> wedge;  // origin-C-G-B (case 1) or origin-C-B (case 2)
  // The thrust on the wall: the arrow ends on the wall at YC/3, where PAH
  // gives MOT, and comes from the backfill at ANGPA below the horizontal.
  Point thrustTail{NAN, NAN}, thrustHead{NAN, NAN};
  // Heights marked on the wall's outer face: YC/3, where pawedge's thrust
  // acts, and the maximum-thrust wedge's YBAR (unset without one).
  Point thirdMark{NAN, NAN}, ybarMark{NAN, NAN};
  // The plane of the maximum-thrust wedge, drawn dashed beside the trial
  // plane: from the origin to where it leaves the ground (C-G, then level
  // at YG). Unset without a maximum-thrust wedge.
  bool hasMaxPlane = false;
  Point maxPlaneExit{NAN, NAN};

  Extent extent;  // what the drawing must show, margins included
};

SectionGeometry buildSectionGeometry(const ProblemAnalysis& a);

// Where the plane from the origin at `degrees` above the horizontal meets
// the ground: the segment C-G, or the level surface beyond G. NaN when it
// meets neither.
Point groundExit(const ProblemInput& in, double degrees);

// Where the ray from the origin at `degrees` above the horizontal leaves
// the extent. Precondition: the extent contains the origin.
Point rayExit(const Extent& e, double degrees);

#endif  // PAWEDGE_DRAW_SECTION_GEOMETRY_H_
