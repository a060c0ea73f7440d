// The section the engine's tests start from: a vertical back under level
// ground, dry, of unit weight 18, with the given height, friction angle
// and wall friction; each test adds what it is about.
#ifndef PAWEDGE_ENGINE_TEST_SECTION_H_
#define PAWEDGE_ENGINE_TEST_SECTION_H_

#include "engine/general_section.h"

inline GeneralSection baseSection(double H, double phi, double delta) {
  GeneralSection s;
  s.height = H;
  s.gamma = 18;
  s.phiDeg = phi;
  s.deltaDeg = delta;
  return s;
}

#endif  // PAWEDGE_ENGINE_TEST_SECTION_H_
