// Surface loads carried by elastic theory instead of by the wedge: for a
// wall that does not move enough to mobilise the soil's strength (a
// basement, a culvert, an abutment on piles), the lateral pressure that a
// load on the surface puts on the back, from the solution for a load on an
// elastic half-space, doubled where a rigid wall stops the soil from
// yielding.
//
// On a vertical back (a battered back is refused: the forms below are for
// a vertical plane), with z the depth below the top of the back T, x the
// load's distance behind T, n = z/H and m = x/H:
//
// - line load Q (per unit length of wall):
//     m <= 0.4: sigma_h = 0.20 (Q/H) n / (0.16 + n^2)^2
//     m >  0.4: sigma_h = 1.28 (Q/H) m^2 n / (m^2 + n^2)^2
// - strip q from x1 to x2, with beta the angle the strip subtends at the
//   point of the back and alpha the angle from the vertical to the
//   bisector of beta:
//     sigma_h = c (beta - sin beta cos 2 alpha),
//     c = 2q/pi against a rigid wall (the default), q/pi for the
//     half-space itself
// - point load Q in line with the section:
//     m <= 0.4: sigma_h = 0.28 (Q/H^2) n^2 / (0.16 + n^2)^3
//     m >  0.4: sigma_h = 1.77 (Q/H^2) m^2 n^2 / (m^2 + n^2)^3
//   a distance `offset` along the wall from the section, times
//   cos^2(1.1 psi), psi the angle in plan from the section to the load
//   (tan psi = offset / x).
//
// Every resultant P = integral of sigma_h dz over the back and its moment
// about the heel M = integral of sigma_h (H - z) dz are in closed form
// (the integrands are rational in n, or, for the strip, atan(x/z) and
// xz/(x^2 + z^2)); no quadrature. The pressure is horizontal: no vertical
// part, no wall friction. The ground is taken as level at T: the forms
// know only the load's x.
#ifndef PAWEDGE_ENGINE_ELASTIC_LOADS_H_
#define PAWEDGE_ENGINE_ELASTIC_LOADS_H_

#include <optional>
#include <vector>

#include "engine/load_kinds.h"
#include "status/status.h"

enum class ElasticKind { kStrip, kLine, kPoint };

// The strip's factor c in units of q/pi.
enum class StripFactor {
  kRigid,      // 2q/pi: the half-space's value doubled by a wall that does not yield
  kHalfSpace,  // q/pi: the half-space's own
};

// A wall file's words for StripFactor, in its order.
inline constexpr const char* kStripFactorNames[] = {"rigid", "half-space"};

// The point load's table [[wall.point]]: elastic only (a point has no line
// of its own in a plane-strain wedge). Its keys, read and checked as a
// load kind's.
struct PointKind {
  enum : std::size_t { kX, kQ, kOffset };
  static constexpr LoadKindInfo kInfo = {"point",
                                         "",
                                         LoadShape::kPoint,
                                         3,
                                         {{"x", true},
                                          {"q", false, FieldInfinity::kNever, true},
                                          {"offset", false, FieldInfinity::kNever, true}},
                                         kX,
                                         kX,
                                         kQ,
                                         kQ};
};

// The elastic form of a wedge load's kind, where it has one (a trapezoid
// has none).
inline std::optional<ElasticKind> elasticFormOf(LoadKindId kind) {
  switch (kind) {
    case kStripLoad:
      return ElasticKind::kStrip;
    case kLineLoad:
      return ElasticKind::kLine;
    default:
      return std::nullopt;
  }
}

struct ElasticLoad {
  ElasticKind kind = ElasticKind::kLine;
  // In the order of its table's keys: StripKind's, LineKind's or PointKind's.
  LoadValues values;
  StripFactor factor = StripFactor::kRigid;  // strips only
  int number = 0;  // its place among its table's loads in the file, from 1
};

// Its table's data (StripKind, LineKind or PointKind).
const LoadKindInfo& elasticKindInfo(ElasticKind kind);

// sigma_h at depth z below T on a back of height H.
double elasticPressure(const ElasticLoad& l, double H, double z);

struct ElasticThrust {
  double P = 0.0;  // horizontal, per unit length of wall
  double M = 0.0;  // about the heel
};

ElasticThrust elasticThrust(const ElasticLoad& l, double H);

// The sum over the loads.
ElasticThrust elasticThrust(const std::vector<ElasticLoad>& loads, double H);

struct GeneralSection;

// Ok, or the first fault of s's elastic loads, in their order: each
// number by its kind's rules (as checkSection's), every x at least 0 (on
// the ground behind T), no batter (named "batter") and no passive wall
// (named "strip[2].model": the forms give a pressure pushing on the wall,
// never the soil's resistance).
Status checkElasticLoads(const GeneralSection& s);

#endif  // PAWEDGE_ENGINE_ELASTIC_LOADS_H_
