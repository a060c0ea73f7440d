// One trial wedge of a general section: the plane through the heel rising
// at RHO, its exit from the ground, the forces on the wedge it cuts and the
// thrust that their balance gives (engine/wedge_forces.h).
//
// With a tension crack of depth zc the plane runs from the heel to the
// first point where it comes within zc of the ground (the ground lowered
// by zc), and the crack runs vertically from there up to the ground. The
// wedge is bounded by the back, the ground, the crack and the plane. On it
// act its weight W, the surface loads Q (with kh and kv on them too when
// loadInertia), cohesion on the plane's whole length L, adhesion on the
// back's length Lw below the crack, the pore force U on the plane, the
// water force Uw on the back, the water Fc in a filled crack, the thrust P
// on the back at OMEGA + DELTA below the horizontal, and the plane's
// reaction at PHI to its normal.
//
// Cohesion and adhesion resist the wedge's motion: they are mobilised only
// so far as they hold the wedge back, never so as to push it; adhesion
// then counts only on planes steeper than PHI + OMEGA.
//
// A crack that reaches below the heel (the heel within zc of the ground
// above it): a plane's wedge starts where the plane first passes below the
// lowered ground, and its exit is where it next comes within zc of the
// ground; the wedge is still all the soil above the plane, below the
// ground and left of the crack. A plane that never passes below the
// lowered ground cuts no intact soil and has no wedge.
#ifndef PAWEDGE_ENGINE_TRIAL_WEDGE_H_
#define PAWEDGE_ENGINE_TRIAL_WEDGE_H_

#include <vector>

#include "engine/dual.h"
#include "engine/ground_index.h"
#include "engine/general_section.h"
#include "engine/wedge_forces.h"
#include "engine/wedge_terms.h"

// What every trial for one heel shares: the section in the frame of a heel
// at depth `height` below the top of the back T, so that the heel is the
// origin.
struct WedgeFrame {
  double height = 0.0;          // of the back above this heel
  double xTop = 0.0;            // x of T
  std::vector<PlanePoint<double>> ground;  // T, then the ground points; level beyond the last
  double crackDepth = 0.0;      // zc
  SurfaceLoads loads;
  // What the trials look up rather than walk (made by makeWedgeFrame):
  // A trial's outline is the heel, T, the ground points 0..last it spans,
  // the crack's top and the exit. outlineArea[last] is the sum of the
  // cross products of its fixed edges, heel to T to ... to point last, and
  // outlineBelow[last] the clip walk below the water table over the same
  // edges (with water only): each trial continues them with its own edges.
  std::vector<double> outlineArea;
  std::vector<ClipWalk<double>> outlineBelow;
  // With more than one layer the unit weight changes with height: by
  // `jump` at each level (a layer's bottom or the water table above this
  // heel), gammaTop above them all, so that a wedge weighs gammaTop times
  // its area plus each jump times its area below that level; each level's
  // clip walks over the fixed edges as outlineBelow. Empty with one soil.
  struct WeightLevel {
    double level = 0.0;
    double jump = 0.0;
    std::vector<ClipWalk<double>> outline;
  };
  std::vector<WeightLevel> levels;
  double gammaTop = 0.0;
  // The polar angle of each lowered ground point seen from the heel, in
  // radians, to find the first point at or below a plane: in (-pi/2, pi/2)
  // right of the heel; at or left of it, anticlockwise from the positive x
  // axis in [pi/2, 2 pi], so that every point a leftward plane passes
  // below has an angle at or above the plane's.
  RangeExtremes vertexAngles;
  int lastOverHeel = 0;   // the last ground point with x <= 0 (0 when xTop > 0)
  double groundOverHeel = 0.0;  // the ground's height over the heel (xTop <= 0)
  LoadIndex loadIndex;

  bool hasWater = false;
  double waterLevel = 0.0;      // above this heel (may be <= 0)
  double gamma = 0.0, gammaSat = 0.0, gammaW = 0.0;
  bool crackFilled = false;
  double phiDeg = 0.0, batterDeg = 0.0, deltaDeg = 0.0;
  double wallLength = 0.0;  // Lw
  double wallWater = 0.0;   // Uw
  ForceConstants forces;    // what every trial's forces and balance share
};

// The crack depth of a section: 0 without a crack or for a passive wedge
// (the soil pushed up is in compression to the ground), else the Rankine
// depth or the given one.
double sectionCrackDepth(const GeneralSection& s);

// The frame of the heel at depth `heelDepth` below T (0 < heelDepth <=
// s.height; s.height is the wall itself), with the crack depth zc. The
// strength and wall friction are the section's own keys; with more than
// one layer the weights are the layers' (engine/layered_thrust.h puts a
// layer's strength into the section's keys).
WedgeFrame makeWedgeFrame(const GeneralSection& s, double heelDepth, double zc);
// The same frame made in *frame, reusing the storage of the frame it held.
void remakeWedgeFrame(const GeneralSection& s, double heelDepth, double zc, WedgeFrame* frame);

// The ground lowered by zc: the plane's exit lies on it.
inline PlanePoint<double> loweredVertex(const WedgeFrame& f, int i) {
  return {f.ground[i].x, f.ground[i].y - f.crackDepth};
}

// The last ground point at or left of x (0 when x lies left of point 1),
// so the segment under x; by bisection, the points' x increasing.
int lastVertexAtOrBefore(const WedgeFrame& f, double x);

// Where a plane leaves the ground.
enum class ExitKind {
  kOnGround,   // on segment `segment` of the lowered ground: from vertex segment
               // to segment + 1, or level beyond the last vertex
  kAtWallTop,  // a back leaning into the soil: the plane is within zc of the
               // ground where it passes under T; the crack runs up to T
  kNoWedge,    // the plane never passes below the lowered ground: no wedge
};

struct ExitPlace {
  ExitKind kind = ExitKind::kOnGround;
  int segment = 0;  // kOnGround: the segment
  bool operator==(const ExitPlace&) const = default;
};

// Where the plane of direction (cosRho, sinRho) first comes within zc of
// the ground. Precondition: 0 < RHO < 90 + OMEGA.
ExitPlace findExit(const WedgeFrame& f, double cosRho, double sinRho);

// The terms and the thrust of one trial.
template <class T>
struct TrialForces {
  T P, N, D;         // P = N / D
  T W, Q, U, Fc, L;  // weight, surface loads, pore force, crack water, plane length
  T crack;           // the crack's length at the exit
  PlanePoint<T> exit;     // the plane's upper end (the crack's foot)
  ForceList<T> list;      // every force on the wedge but P and the reaction
  double reference;       // which loads the wedge carries (see evaluateTrial)
};

// The trial of direction (cosRho, sinRho) leaving the ground at `place`;
// reference: the exit's x of a plane inside the same smooth piece, which
// decides the loads on the wedge (see surfaceLoad). Precondition: place is
// not kNoWedge.
template <class T>
TrialForces<T> evaluateTrial(const WedgeFrame& f, const ExitPlace& place, T cosRho, T sinRho,
                             double reference);

// The water force normal to the back when no plane cuts a wedge: a crack
// that reaches below the heel runs down the back itself, and when it is
// full of water the back carries that water over its whole height;
// otherwise the water table's force, f.wallWater.
double backWaterWithoutWedge(const WedgeFrame& f);

// The trial whose plane ends exactly at `exit`, a point of the lowered
// ground on segment place.segment (kOnGround only): a plane through a
// ground point or below a load is computed through that very point.
// reference, as for evaluateTrial, decides which side's loads the wedge
// carries: beyond exit.x the load at the point is on the wedge (the limit
// of flatter planes), short of it the load is just off it (the limit of
// steeper planes).
TrialForces<double> evaluateTrialThrough(const WedgeFrame& f, const ExitPlace& place,
                                         PlanePoint<double> exit, double reference);

// The outline of the trial wedge whose plane ends at `exit` (TrialForces::exit)
// leaving the ground at `place`: the heel, T, the ground points it spans, the
// crack's top and the exit, clockwise, as the trial weighs it.
std::vector<PlanePoint<double>> wedgeOutline(const WedgeFrame& f, const ExitPlace& place,
                                        PlanePoint<double> exit);

// The height of the ground at x >= f.xTop.
double groundHeightAt(const WedgeFrame& f, double x);

// A point on the line of action of each force of a trial (indexed by
// ForceKind; NaN for a force that does not act), for the trial t of a
// plane leaving the ground at `place` (not kNoWedge):
//   weight          the centroid of the weighted outline (weightCentroid)
//   surface loads   their resultant's x, on the ground surface
//   cohesion        the middle of the plane (it acts along the plane)
//   adhesion        the middle of the back below the crack (along the back)
//   pore force      the centre of the water's pressure on the plane
//   water on back   a third of the wetted height up the back
//   crack water     a third of the crack's depth above its foot
std::array<PlanePoint<double>, kForceKinds> forcePoints(const WedgeFrame& f,
                                                        const ExitPlace& place,
                                                        const TrialForces<double>& t);

// Where the weight of a wedge of that outline acts, and how much it is:
// gamma above the water table, gammaSat below it (each layer's in its band).
struct WeightCentroid {
  PlanePoint<double> at;
  double weight;
};
WeightCentroid weightCentroid(const WedgeFrame& f, const std::vector<PlanePoint<double>>& outline);

#endif  // PAWEDGE_ENGINE_TRIAL_WEDGE_H_
