// What the section's labels say: the values of the problem and of its
// converged wedge, each in the words and to the decimals the drawing shows.
#ifndef PAWEDGE_DRAW_SECTION_LABEL_TEXTS_H_
#define PAWEDGE_DRAW_SECTION_LABEL_TEXTS_H_

#include <optional>
#include <string>
#include <vector>

#include "review/max_thrust_wedge.h"
#include "method/problem.h"

// The surcharge's value, over its arrows.
std::string surchargeLabel(double WSC);

// The thrust's figures, one line each: its angle (the block's title), PAH,
// PAV and MOT with the height YC/3 it takes; then, when there is one, the
// maximum-thrust wedge's line and, when known, the height ybar where that
// wedge's thrust acts.
std::vector<std::string> thrustFigureLines(const WedgeResult& r, double YC,
                                           const std::optional<MaxThrust>& maxThrust,
                                           double maxThrustYbar);

// The text of the trial plane's label: the plane rises at PHI + THETA above
// the horizontal, THETA being measured from the phi-line.
std::string planeLabel(double PHI, double THETA);

// The trial plane's label and its short form, for where the full one finds
// no room.
std::vector<std::string> planeLabels(double PHI, double THETA);

// The line of the thrust's figures for the maximum-thrust wedge: its
// plane's angle above the horizontal and its PAH.
std::string maxPlaneLabel(double planeDeg, double PAH);

// The phi-line's label and its short form.
std::vector<std::string> phiLineLabels(double PHI);

// The label of the slope line through C, drawn where G lies off it.
inline constexpr char kSlopeLabel[] = "slope at BETA through C";

#endif  // PAWEDGE_DRAW_SECTION_LABEL_TEXTS_H_
