// A reference for one trial wedge of a general section, for the tests:
// the plane's exit, the wedge's outline, every force on the wedge as a
// vector, and P and R from the force polygon, each worked out here from
// the geometry alone. It shares no code with the engine (trial_wedge.cc,
// wedge_terms.cc), only the conventions, so that a slip in one is not
// repeated in the other.
//
// Frame: the heel O at the origin, x into the backfill, y up; the back
// from O to T = (-H tan OMEGA, H); the ground from T through the section's
// points, level beyond the last. A plane rising at RHO leaves the ground
// where it first comes within the crack's depth zc of it (only past T; at
// T itself when it is already that close there, for a back leaning into
// the soil). Where the crack reaches below the heel, a plane's wedge starts
// only where the plane first passes strictly below the lowered ground and
// ends where it next comes back within zc; a plane that never passes below
// has no wedge.
#ifndef PAWEDGE_ENGINE_REFERENCE_TRIAL_TEST_SUPPORT_H_
#define PAWEDGE_ENGINE_REFERENCE_TRIAL_TEST_SUPPORT_H_

#include <string>
#include <vector>

#include "engine/general_section.h"

namespace reference {

struct Vec {
  double x = 0.0, y = 0.0;
};

// The section as the reference reads it.
struct Wall {
  GeneralSection section;
  double xTop = 0.0;        // T = (xTop, H)
  double crackDepth = 0.0;  // zc
  std::vector<Vec> ground;  // T, then the section's points; level beyond the last
  double omega = 0.0, phi = 0.0, delta = 0.0;  // radians
  double backLength = 0.0;                     // Lw, the back below the crack
  double backWater = 0.0;                      // Uw, the water on the back
};
Wall readWall(const GeneralSection& s);

// The ground's height at x >= xTop.
double groundAt(const Wall& w, double x);

enum class ExitKind {
  kNone,     // the plane has no wedge
  kWallTop,  // at x = xTop, the crack running up to T
  kGround,   // on ground segment `segment`: from vertex segment to segment + 1,
             // the level beyond the last vertex for the last
};

// What stays the same for all the planes between two kink planes: where
// they leave the ground, which loads their wedges carry (those of a wedge
// ending at referenceX), and whether adhesion acts.
struct Config {
  ExitKind exit = ExitKind::kNone;
  int segment = 0;
  double referenceX = 0.0;
  bool adhesionOn = false;
};

// The configuration of the plane at rho (radians).
Config configAt(const Wall& w, double rho);

struct Force {
  const char* name;
  Vec f;
};

struct Trial {
  bool hasWedge = false;
  double rho = 0.0;  // radians
  Vec exit, crackTop;
  std::vector<Vec> outline;  // O, T, the ground points passed, the crack's top, the exit
  double area = 0.0, areaBelowWater = 0.0;
  double W = 0.0, Q = 0.0, L = 0.0, U = 0.0, Fc = 0.0;
  std::vector<Force> forces;  // every force on the wedge but P and R
  // The thrust from the force polygon: N = P cos(RHO - PHI - OMEGA - DELTA)
  // = P D, and the plane's reaction R.
  double N = 0.0, D = 0.0, P = 0.0, R = 0.0;
};

// The plane at rho (radians) configured as `config` says (taken from a
// plane of the same piece; rho may be that piece's end, which gives the
// one-sided limit of P there).
Trial trialAt(const Wall& w, double rho, const Config& config);

// P = N / D at rho as trialAt gives it, each with its derivative in rho
// (per radian).
struct ThrustSlope {
  double P, dP;
  double N, dN;
  double D, dD;
};
ThrustSlope thrustSlopeAt(const Wall& w, double rho, const Config& config);

// The plane ending at `exit`, a point of the lowered ground (or on the
// vertical under T); a line load right under the exit is on the wedge when
// loadAtExitOn.
Trial trialThrough(const Wall& w, Vec exit, bool loadAtExitOn);

// The force polygon closed with the thrust P given: R from the projection
// on R's own direction, and what is left over, as a fraction of the
// largest force (P and R included).
struct Closure {
  double R = 0.0;
  double misfit = 0.0;
};
Closure closeWith(const Wall& w, const Trial& t, double P);

// The section as C++ that builds it, every number to 17 digits, for a
// failure message that reproduces the wall.
std::string describe(const GeneralSection& s);

}  // namespace reference

#endif  // PAWEDGE_ENGINE_REFERENCE_TRIAL_TEST_SUPPORT_H_
