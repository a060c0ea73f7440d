// The section of one pawedge-solve wall in its own length unit, as points
// to be drawn to scale: the back with its batter, the ground polyline, the
// water table, the crack, the loads, the critical wedge, the thrust at
// YBAR, kh W at the wedge's centroid and the pressure diagram beside the
// back. Pure: the drawing calls read it and add nothing to it.
//
// A long slope does not shrink the wall: the drawing shows the ground only
// as far as the wedge, the loads near it and the thrust need (at least a
// few wall heights), and breaks the ground there with a mark; the ground's
// points beyond the break are named in a note.
#ifndef PAWEDGE_DRAW_WALL_SECTION_H_
#define PAWEDGE_DRAW_WALL_SECTION_H_

#include <vector>

#include "engine/wall_solution.h"
#include "draw/page_mapping.h"
#include "draw/pressure_diagram.h"

struct LoadArrow {
  Point tail, head;
};

// A distributed load drawn as a row of arrows whose tails a line joins,
// each standing on the ground. Loads over the same stretch of ground stand
// in layers: a row's tails lie a layer higher than those of the loads it
// overlaps, and each arrow is as long as the load's intensity under it is
// of its largest, from its layer's height.
struct LoadRow {
  std::vector<LoadArrow> arrows;
  int layer = 0;
  bool isSurcharge = false;      // else load `index` of `kind`
  LoadKindId kind = kStripLoad;
  int index = 0;                 // 1-based
};

// A point load drawn as one long arrow.
struct PointLoadArrow {
  LoadArrow arrow;
  LoadKindId kind = kLineLoad;
  int index = 0;  // 1-based
};

struct WallSection {
  Point heel{0, 0};
  Point top;                  // T
  // The back drawn as a line with short strokes on the wall's side: only
  // the back is an input, not the wall's thickness.
  std::vector<LoadArrow> backHatch;  // each stroke from the back (tail) into the wall
  std::vector<Point> ground;  // from T to the break or the level end
  bool broken = false;        // the ground goes on beyond the drawing
  int pointsBeyond = 0;       // ground points beyond the break
  Point farPoint{NAN, NAN};   // the last of them

  bool hasWater = false;
  Point waterFrom{NAN, NAN}, waterTo{NAN, NAN};  // the table, from the back
  LoadArrow waterForce{{NAN, NAN}, {NAN, NAN}};  // Uw, head at the engine's point of it

  bool hasCrack = false;
  Point crackFoot{NAN, NAN}, crackTop{NAN, NAN};

  std::vector<LoadRow> rows;             // surcharge, then each distributed kind's loads
  int layers = 0;                        // the rows' layers
  std::vector<PointLoadArrow> points;    // each point load within the drawing

  bool hasWedge = false;
  std::vector<Point> wedge;      // the critical wedge's outline
  Point planeEnd{NAN, NAN};      // the plane's upper end

  // A passive wall where the log spiral governs: no plane, but the slip
  // surface from the heel along the spiral and straight on to the ground,
  // the soil it bounds with the back and the ground, and the spiral's pole,
  // which may lie far off the drawing (or at infinity).
  bool hasSpiral = false;
  std::vector<Point> spiral;
  std::vector<Point> spiralMass;
  Point spiralPole{NAN, NAN};
  bool poleShown = false;  // within the drawing's extent

  // The thrust and its pressure diagram are drawn for a wedge, a spiral or
  // a wall at rest (which has neither), wherever the thrust has a line of
  // action. At YBAR, head on the back, pointing at the wall: down for an
  // active thrust, up for a passive one (the soil holds the wall down as it
  // is pushed up). P alone when no water presses on the back; with water,
  // the resultant of P and Uw, along (PAH, PAV), since YBAR is the height
  // of that resultant and not of P.
  bool hasThrust = false;
  LoadArrow thrust{{NAN, NAN}, {NAN, NAN}};
  bool thrustIsResultant = false;
  bool hasInertia = false;
  LoadArrow inertia{{NAN, NAN}, {NAN, NAN}};  // kh W, tail at the centroid

  PressureDiagram pressure;
  std::vector<Point> pressureOutline;  // empty without a finite thrust
  double pressureBase = 0.0;           // x of its vertical base line
  double pressureScale = 0.0;          // length per unit of pressure
  Point ybarMark{NAN, NAN};            // on the base line, at YBAR
  double pressureLeft = NAN;           // the diagram's leftmost x, where YBAR's mark starts

  double arrowLength = 0.0;
  Extent extent;  // what the drawing must show, margins included
};

WallSection buildWallSection(const GeneralSection& s, const WallSolution& w,
                             const WallSolveTrace& trace);

// The height of the ground (T, then the points, level beyond the last) at x.
double groundHeightAt(const GeneralSection& s, double x);

#endif  // PAWEDGE_DRAW_WALL_SECTION_H_
