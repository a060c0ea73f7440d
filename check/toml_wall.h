// A problem of a pawedge batch written as a wall of pawedge-solve, so that
// an engineer can take it to the general engine and add what pawedge
// cannot hold (kh, a line load, water): the title from the separator line,
// height = YC, the ground point G, WSC as a strip from XG outward, and
// delta = the problem's ANGPA, with a comment naming the file and problem
// it came from. pawedge-solve then finds max_PAH and max_plane_deg again.
#ifndef PAWEDGE_CHECK_TOML_WALL_H_
#define PAWEDGE_CHECK_TOML_WALL_H_

#include <string>

#include "check/problem_check.h"

// The document's first lines: what it is, and its units.
void appendTomlPreamble(std::string* out);

// The [[wall]] of p; a comment alone for a problem that makes no wall (its
// search did not converge, so it has no ANGPA, or the section is not one
// pawedge-solve takes), or for a file without problems.
void appendTomlWall(std::string* out, const CheckedProblem& p);

#endif  // PAWEDGE_CHECK_TOML_WALL_H_
