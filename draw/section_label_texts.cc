/*
 * Builds the strings the section drawing shows, each a fixed wording joined with values rounded by
 * formatValue to set decimals, angles ending in a degree sign. thrustFigureLines reuses
 * maxPlaneLabel and planeLabels reuses planeLabel, so a line reads the same wherever it appears.
 */
#include "draw/section_label_texts.h"

#include <cmath>

#include "draw/title_block.h"

std::string surchargeLabel(double WSC) { return "WSC = " + formatValue(WSC, 3) + " ksf"; }

std::vector<std::string> thrustFigureLines(const WedgeResult& r, double YC,
                                           const std::optional<MaxThrust>& maxThrust,
                                           double maxThrustYbar) {
  // The first four lines are always present; YC = 22 gives "at YC/3 = 7.33 ft".
  std::vector<std::string> lines = {
      "PA at ANGPA = " + formatValue(r.ANGPA, 2) + "\u00b0",
      "PAH = " + formatValue(r.PAH, 3) + " k/ft", "PAV = " + formatValue(r.PAV, 3) + " k/ft",
      "MOT = " + formatValue(r.MOT, 2) + " k-ft/ft at YC/3 = " + formatValue(YC / 3, 2) + " ft"};
  if (maxThrust) lines.push_back(maxPlaneLabel(maxThrust->planeDeg, maxThrust->PAH));
  // The ybar line needs the wedge as well; a NaN ybar drops it.
  if (maxThrust && std::isfinite(maxThrustYbar)) {
    lines.push_back("max-thrust wedge's \u0233 = " + formatValue(maxThrustYbar, 2) + " ft");
  }
  return lines;
}

std::string planeLabel(double PHI, double THETA) {
  // PHI = 30 and THETA = 24.45 give "54.45°".
  return "plane at PHI + THETA = " + formatValue(PHI + THETA, 2) + "\u00b0 above horizontal";
}

std::vector<std::string> planeLabels(double PHI, double THETA) {
  return {planeLabel(PHI, THETA), "PHI + THETA = " + formatValue(PHI + THETA, 2) + "\u00b0"};
}

std::string maxPlaneLabel(double planeDeg, double PAH) {
  return "max-thrust wedge (dashed, " + formatValue(planeDeg, 2) + "\u00b0): PAH = " +
         formatValue(PAH, 3) + " k/ft";
}

std::vector<std::string> phiLineLabels(double PHI) {
  return {"\u03c6-line, PHI = " + formatValue(PHI, 2) + "\u00b0", "\u03c6-line"};
}
