// A retaining wall of any shape the trial wedge handles: a battered back,
// a ground polyline, cohesive soil with a tension crack, a water table,
// wall friction, pseudo-static seismic coefficients and surface loads.
//
// Coordinates: x horizontal, positive into the backfill, y up, origin at
// the heel (the lower end of the wall's back). Angles in degrees. Lengths,
// forces and unit weights in any consistent units.
#ifndef PAWEDGE_ENGINE_GENERAL_SECTION_H_
#define PAWEDGE_ENGINE_GENERAL_SECTION_H_

#include <cmath>
#include <vector>

#include "engine/angles.h"
#include "engine/elastic_loads.h"
#include "engine/load_kinds.h"

struct GroundPoint {
  double x, y;
};

enum class CrackRule {
  kNone,     // no tension crack
  kRankine,  // depth 2c / (gamma sqrt(Ka)) - q / gamma, at least 0
  kDepth,    // the depth given
};

// What the wall does to the soil behind it: moves away (the soil's wedge
// slides down on it: the active thrust, the largest any plane needs),
// pushes into it (the wedge is pushed up: the passive resistance, the
// least any plane gives), or does not move (at rest: no wedge).
enum class EarthPressure {
  kActive,
  kPassive,
  kAtRest,
};

// The wall file's word for each, in the order of EarthPressure.
inline constexpr const char* kEarthPressureNames[] = {"active", "passive", "at-rest"};
inline const char* earthPressureName(EarthPressure p) {
  return kEarthPressureNames[static_cast<int>(p)];
}

struct WaterTable {
  double level = 0.0;     // height of the level table above the heel
  double gammaSat = 0.0;  // unit weight of the soil below the table
  double gammaW = 0.0;    // unit weight of water
  bool crackFilled = false;
};

// One horizontal band of soil, from the boundary above it (the ground, for
// the first) down to `bottom`, its lower boundary's height above the heel
// (0 for the last). Its own strength and wall friction act where the heel
// lies in it; its weight acts on every wedge that reaches into it.
struct SoilLayer {
  double bottom = 0.0;
  double gamma = 0.0;
  double gammaSat = 0.0;  // below the water table
  double phiDeg = 0.0;
  double cohesion = 0.0;
  double adhesion = 0.0;
  double deltaDeg = 0.0;
};

// Preconditions of the engine (the reader checks them): height > 0;
// |batterDeg| < 45; ground x strictly increasing, the first to the right of
// the top of the back T = (-height tan(batter), height), every y > 0;
// 0 <= phiDeg < 90; cohesion, adhesion >= 0; kv < 1; each load meets its
// kind's rules (engine/load_kinds.h); a water level no higher than the ground anywhere, gammaSat >= gammaW.
struct GeneralSection {
  EarthPressure pressure = EarthPressure::kActive;
  double height = 0.0;
  double batterDeg = 0.0;  // from the vertical, positive when the soil overhangs the back
  std::vector<GroundPoint> ground;  // after T; level beyond the last (at height if none)
  double gamma = 0.0;
  double phiDeg = 0.0;
  double cohesion = 0.0;  // on the plane below the crack
  double adhesion = 0.0;  // on the wall below the crack
  CrackRule crack = CrackRule::kNone;
  double crackDepth = 0.0;  // for CrackRule::kDepth
  // Active: the thrust acts at batter + delta below the horizontal; passive:
  // at delta - batter above it (the soil holds the wall down as it is pushed up).
  double deltaDeg = 0.0;
  double kh = 0.0;  // horizontal, toward the wall (active) or away from it (passive):
                    // the sense that lowers the soil's resistance
  double kv = 0.0;          // positive upward: the body force is (1 - kv) W
  bool loadInertia = false;  // kh and kv act on the surface loads too (a wall file's default)
  // Where the seismic increment P - Pstatic acts, as a fraction of the
  // height above the heel; NaN: where the wedge's own distribution puts it
  // (the whole thrust integrated as one).
  double seismicHeight = NAN;
  double surcharge = 0.0;    // uniform, on the whole ground surface
  LoadLists loads;            // by kind (engine/load_kinds.h), each in the file's order
  // Loads that press on the back by elastic theory (engine/elastic_loads.h)
  // and never on the wedge: none of them is in `loads`.
  std::vector<ElasticLoad> elasticLoads;
  bool hasWater = false;
  WaterTable water;
  double ocr = 1.0;  // at rest: the overconsolidation ratio
  // From the top down, bottoms strictly decreasing to 0; empty: one soil,
  // the section's own gamma, phi, cohesion, adhesion and delta (and the
  // water table's gammaSat).
  std::vector<SoilLayer> layers;
};

// The x of the top of the back T = (x, height): the back rises from the
// heel at the origin, leaning by the batter.
inline double topOfBackX(const GeneralSection& s) {
  return -(s.height * std::tan(radians(s.batterDeg)));
}

#endif  // PAWEDGE_ENGINE_GENERAL_SECTION_H_
