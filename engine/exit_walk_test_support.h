// The plain walks that a frame's index replaces, for the tests: the exit
// of a plane found by walking the lowered ground point by point, and the
// segment under an x by walking the points' x.
#ifndef PAWEDGE_ENGINE_EXIT_WALK_TEST_SUPPORT_H_
#define PAWEDGE_ENGINE_EXIT_WALK_TEST_SUPPORT_H_

#include "engine/trial_wedge.h"

namespace walk {

// findExit, a point at a time.
ExitPlace findExit(const WedgeFrame& f, double c, double s);

// lastVertexAtOrBefore, a point at a time.
int lastVertexAtOrBefore(const WedgeFrame& f, double x);

}  // namespace walk

#endif  // PAWEDGE_ENGINE_EXIT_WALK_TEST_SUPPORT_H_
