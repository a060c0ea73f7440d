// The pressure on the wall's back as a drawing shows it: p(s) = dPAH/ds
// from the PAH(s) samples the engine took for YBAR. Between the samples
// PAH(s) follows a monotone cubic through them, and the diagram is drawn
// in fine steps, each with the slope of PAH's chord over it: the steps'
// area is PAH(H) exactly, and their centroid lies where the moment of
// PAH(s) puts YBAR, within what the samples resolve.
#ifndef PAWEDGE_DRAW_PRESSURE_DIAGRAM_H_
#define PAWEDGE_DRAW_PRESSURE_DIAGRAM_H_

#include <vector>

#include "engine/thrust_height.h"
#include "draw/page_mapping.h"

// p over the depths [top, bottom] below the top of the back.
struct PressureStep {
  double top, bottom, p;
};

struct PressureDiagram {
  std::vector<PressureStep> steps;  // from the top of the back down, contiguous
  double pMax = 0.0;                // the largest |p|
  double pMin = 0.0;                // the most negative p (tension), or 0
};

// From the samples (ordered by depth), the back's height H and PAH(H):
// PAH(0) = 0 and PAH(H) close the ends; samples closer than H / 400 to the
// one kept before them are passed over; steps of at most H / 240. Empty
// when a sample is not finite.
PressureDiagram pressureDiagram(const std::vector<ThrustSample>& samples, double H, double PAH);

// The diagram as drawn: a polygon against the vertical line x = base from
// height H down to 0 (heights above the heel), each p set off to the left
// by p * scale.
std::vector<Point> pressureOutline(const PressureDiagram& d, double H, double base, double scale);

#endif  // PAWEDGE_DRAW_PRESSURE_DIAGRAM_H_
