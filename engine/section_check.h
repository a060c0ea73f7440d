// Whether a section is one the general engine can solve: the one list of
// the rules a section must meet, whoever built it (pawedge-solve's reader
// from a wall file, pawedge-check from a pawedge problem).
#ifndef PAWEDGE_ENGINE_SECTION_CHECK_H_
#define PAWEDGE_ENGINE_SECTION_CHECK_H_

#include "engine/general_section.h"
#include "status/status.h"

// The largest size of any number of a section, and the least height and
// unit weight (its reciprocal). The engine multiplies up to a handful of
// inputs together (a moment is gamma H^3, a seismic moment kh gamma H^3,
// a load's moment q H^2): with every factor within [1e-9, 1e9] such
// products stay far inside a double's range, where nearer its ends they
// overflow to infinity or NaN, or a cube underflows to 0, and the result
// is a silently wrong number.
inline constexpr double kMagnitudeLimit = 1e9;
inline constexpr double kLeastScale = 1.0 / kMagnitudeLimit;

// The field as a wall file names it: "height", "ground[2]" (1-based),
// "strip[1].to", "water.level", "crack" for a given depth; and a NaN
// never reaches here (the reader refuses it as not a number).
//
// Ok, or the first fault in the order of those keys: what() the field,
// message() why ("must be at least 0 (it is -1)").
Status checkSection(const GeneralSection& s);

// One load's rules, from its kind's fields (LoadField): each number in its
// range, then no -inf where +inf is allowed, then each field's place;
// field is its prefix ("strip[2].").
Status checkLoad(const LoadKindInfo& kind, const LoadValues& l, const std::string& field);

// The number as a wall file would write it: the shortest text that reads
// back as v (-0.1, not -0.10000000000000001); "inf" and "-inf".
std::string sectionNumber(double v);

#endif  // PAWEDGE_ENGINE_SECTION_CHECK_H_
