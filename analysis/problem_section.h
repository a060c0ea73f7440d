// A pawedge problem as a general section: the wall of height YC, the
// slope from its top to G and level beyond, WSC on the level part, the
// soil's GAMMA and PHI, and the thrust at deltaDeg below the horizontal.
// Its maximum thrust is the maximum-thrust wedge's (max_thrust_wedge.h),
// and its YBAR where that wedge's thrust acts.
#ifndef PAWEDGE_ANALYSIS_PROBLEM_SECTION_H_
#define PAWEDGE_ANALYSIS_PROBLEM_SECTION_H_

#include "analysis/general_section.h"
#include "analysis/problem.h"

// False when the problem is no section the general wedge takes: a value
// not finite, YC or GAMMA not positive, PHI outside (0, 90), G left of
// the wall or not above the heel, a negative WSC, or |deltaDeg| >= 90.
bool problemSection(const ProblemInput& in, double deltaDeg, GeneralSection* s);

#endif  // PAWEDGE_ANALYSIS_PROBLEM_SECTION_H_
