// What pawedge-solve flags in a wall: a code for each kind, as the output
// formats write it, and a one-line explanation for the text output.
#ifndef PAWEDGE_REVIEW_WALL_WARNINGS_H_
#define PAWEDGE_REVIEW_WALL_WARNINGS_H_

#include <string>
#include <vector>

#include "engine/wall_solution.h"
#include "wallfile/wall_input.h"

// In the order a wall's warnings are listed.
enum class SolveWarning {
  kUnbounded,       // no finite thrust
  kNonFinite,       // a result that is not finite although the thrust is bounded
  kCrackBelowHeel,  // no plane cuts a wedge: no soil thrust, only the water
  kMoNoRoot,        // kh or kv given, and Mononobe-Okabe has no root
  kKvOtherSign,     // kv of the other sign needs more (active) or gives less (passive)
  kPlaneBelowPhi,   // the critical plane lies below PHI
  kNegativeThrust,  // P < 0: the section needs no support
  kYbarUndefined,   // PAH zero (to rounding) or P < 0: no YBAR, no MOT
  kLayerNegativeIncrement,  // a layer's PAH_i(b_i) < PAH_i(a_i): it takes from the sum
  kDeltaBeyondPhi,  // |DELTA| > PHI
  kPlanarPassive,   // a passive plane with DELTA > PHI / 3 and no log spiral to check it
  kYbarAccuracy,    // YBAR short of its stated accuracy
  kImplausibleUnits,  // a number out of place in the file's units
  kNoWalls,         // the file holds no wall at all: its row stands for the file
};

std::vector<SolveWarning> wallWarnings(const WallInput& in, const WallSolution& w);

// The results of a bounded wall that are not finite, as "P Infinity, PAV NaN";
// empty when all are (YBAR and MOT count only where the thrust has a line
// of action, the plane only where there is a wedge).
std::string nonFiniteResults(const WallSolution& w);

// "unbounded", "mo-no-root", ...
const char* warningCode(SolveWarning k);

// One line, without the file and line: the code and what it means here.
// Not for kNoWalls, which has no wall (wallfile/wall_file.h's noWallsText).
std::string explainWarning(SolveWarning k, const WallInput& in, const WallSolution& w);

#endif  // PAWEDGE_REVIEW_WALL_WARNINGS_H_
