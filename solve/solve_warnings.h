// What pawedge-solve flags in a wall: a code for each kind, as the output
// formats write it, and a one-line explanation for the text output.
#ifndef PAWEDGE_SOLVE_SOLVE_WARNINGS_H_
#define PAWEDGE_SOLVE_SOLVE_WARNINGS_H_

#include <string>
#include <vector>

#include "analysis/wall_solution.h"
#include "solve/wall_input.h"

// In the order a wall's warnings are listed.
enum class SolveWarning {
  kUnbounded,       // no finite thrust
  kMoNoRoot,        // kh or kv given, and Mononobe-Okabe has no root
  kPlaneBelowPhi,   // the critical plane lies below PHI
  kNegativeThrust,  // P < 0: the section needs no support
  kDeltaBeyondPhi,  // |DELTA| > PHI
};

std::vector<SolveWarning> wallWarnings(const WallInput& in, const WallSolution& w);

// "unbounded", "mo-no-root", ...
const char* warningCode(SolveWarning k);

// One line, without the file and line: the code and what it means here.
std::string explainWarning(SolveWarning k, const WallInput& in, const WallSolution& w);

#endif  // PAWEDGE_SOLVE_SOLVE_WARNINGS_H_
