// The forces on a trial wedge as one list of vectors, and the one
// equilibrium that gives the thrust from them.
//
// The same list serves the active wedge, which slides down the plane as
// the wall moves away, and the passive one, which the wall pushes up it:
// every force that opposes the motion (the plane's reaction, cohesion,
// adhesion, the wall's friction) and the inertia kh W change side with
// it (ForceConstants::motion).
//
// Frame: x into the backfill, y up, the heel at the origin; the back runs
// from the heel up to T along (-sin OMEGA, cos OMEGA), the plane from the
// heel up to its exit along (cos RHO, sin RHO) = (c, s).
//
// The wedge carries the forces of the list and two forces of known
// direction and unknown size: the thrust P from the back, along
// dP = (cos(OMEGA + DELTA), sin(OMEGA + DELTA)) on the wedge, and the
// reaction R of the soil below the plane, at the friction angle PHI from
// the plane's normal on the side that resists the wedge's motion. R lies
// along (-sin(RHO - PHI), cos(RHO - PHI)); across it runs
// e = (cos(RHO - PHI), sin(RHO - PHI)). Projecting F + P + R = 0 on e
// removes R:
//
//   P D = N,   D = dP . e = cos(RHO - PHI - OMEGA - DELTA),   N = -sum F . e
//
// For a passive wedge read -PHI for PHI and -DELTA for DELTA: the
// reaction and the wall's friction are on the other side, and P is the
// wall's push along (cos(OMEGA - DELTA), sin(OMEGA - DELTA)).
//
// A force that resists the wedge's motion (cohesion, adhesion) is
// mobilised only so far as it holds the wedge back: where its part of N,
// -F . e, would push the wedge along (raise an active thrust, lower a
// passive resistance) it counts 0.
//
// The list, in the order N sums it (m = motion: +1 active, -1 passive):
//   weight        (-m kh W, -(1 - kv) W)                   the soil, with its inertia
//   surface loads (-m kh Q, -(1 - kv) Q) with load inertia, else (0, -Q)
//   cohesion      m c L (c, s)                             up the plane (active)
//   adhesion      m ca Lw (-sin OMEGA, cos OMEGA)          up the back (active)
//   pore force    U (-s, c)                                normal to the plane, into the wedge
//   back water    Uw (cos OMEGA, sin OMEGA)                normal to the back, into the soil
//   crack water   (-Fc, 0)                                 on the crack's face, toward the wall
#ifndef PAWEDGE_ENGINE_WEDGE_FORCES_H_
#define PAWEDGE_ENGINE_WEDGE_FORCES_H_

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/dual.h"
#include "engine/wedge_terms.h"

enum class ForceKind {
  kWeight,
  kSurfaceLoads,
  kCohesion,
  kAdhesion,
  kPoreForce,
  kBackWater,
  kCrackWater,
};
inline constexpr std::size_t kForceKinds = 7;

struct ForceKindInfo {
  ForceKind kind;
  const char* name;  // as a drawing or a failure message names it
  bool resisting;    // mobilised only so far as it holds the wedge back
};
inline constexpr ForceKindInfo kForceKindInfo[kForceKinds] = {
    {ForceKind::kWeight, "weight", false},
    {ForceKind::kSurfaceLoads, "surface loads", false},
    {ForceKind::kCohesion, "cohesion", true},
    {ForceKind::kAdhesion, "adhesion", true},
    {ForceKind::kPoreForce, "pore force", false},
    {ForceKind::kBackWater, "water on the back", false},
    {ForceKind::kCrackWater, "water in the crack", false},
};

// The forces on one wedge, indexed by ForceKind.
template <class T>
struct ForceList {
  std::array<PlanePoint<T>, kForceKinds> f{};
  PlanePoint<T>& operator[](ForceKind k) { return f[static_cast<std::size_t>(k)]; }
  const PlanePoint<T>& operator[](ForceKind k) const { return f[static_cast<std::size_t>(k)]; }
};

// What a wedge's forces are made of besides the section's constants.
template <class T>
struct WedgeMeasures {
  T W;   // the soil's weight
  T Q;   // the surface loads on the wedge
  T L;   // the plane's length (cohesion acts on all of it)
  T U;   // the pore force on the plane
  T Fc;  // the water in a filled crack
};

// The section's constants that the forces and the balance need.
struct ForceConstants {
  // +1: the wedge slides down the plane (active); -1: it is pushed up it
  // (passive). The resisting forces and the inertia take its sign.
  double motion = 1.0;
  double kh = 0.0, kv = 0.0;
  bool loadInertia = false;
  double cohesion = 0.0;
  double adhesionForce = 0.0;  // ca Lw
  double backWater = 0.0;      // Uw
  double sinOmega = 0.0, cosOmega = 1.0;
  // The reaction's angle from the plane's normal (PHI for an active wedge,
  // -PHI for a passive one).
  double sinPhi = 0.0, cosPhi = 1.0;
  // The direction of the thrust on the wedge, dP: at OMEGA + DELTA (active)
  // or OMEGA - DELTA (passive) above the horizontal.
  double thrustX = 1.0, thrustY = 0.0;
};

// The forces on the wedge of the plane (c, s) with the given measures.
template <class T>
ForceList<T> wedgeForces(const ForceConstants& k, const WedgeMeasures<T>& m, T c, T s) {
  ForceList<T> list;
  const double kh = k.motion * k.kh;
  list[ForceKind::kWeight] = {-(kh * m.W), -((1.0 - k.kv) * m.W)};
  if (k.loadInertia) {
    list[ForceKind::kSurfaceLoads] = {-(kh * m.Q), -((1.0 - k.kv) * m.Q)};
  } else {
    list[ForceKind::kSurfaceLoads] = {T(0.0), -m.Q};
  }
  const T cohesion = (k.motion * k.cohesion) * m.L;
  list[ForceKind::kCohesion] = {cohesion * c, cohesion * s};
  const double adhesion = k.motion * k.adhesionForce;
  list[ForceKind::kAdhesion] = {T(-(adhesion * k.sinOmega)), T(adhesion * k.cosOmega)};
  list[ForceKind::kPoreForce] = {-(m.U * s), m.U * c};
  list[ForceKind::kBackWater] = {T(k.backWater * k.cosOmega), T(k.backWater * k.sinOmega)};
  list[ForceKind::kCrackWater] = {-m.Fc, T(0.0)};
  return list;
}

// The balance of a wedge: P = N / D, and the sum of the sizes of the
// parts of N (|F.x e.x| + |F.y e.y| over the forces that act), against
// which N is zero to rounding.
template <class T>
struct Balance {
  T N, D, P;
  double scale;
};

// The one equilibrium of a wedge whose plane runs along (c, s). A
// resisting force that would push the wedge is not mobilised: it is set to
// 0 in *list, which then holds the forces that act.
template <class T>
Balance<T> balanceOf(const ForceConstants& k, ForceList<T>* list, T c, T s) {
  const T ex = c * k.cosPhi + s * k.sinPhi;  // e = (cos(RHO - PHI), sin(RHO - PHI))
  const T ey = s * k.cosPhi - c * k.sinPhi;
  Balance<T> b{T(0.0), k.thrustX * ex + k.thrustY * ey, T(0.0), 0.0};
  for (std::size_t i = 0; i < kForceKinds; ++i) {
    PlanePoint<T>& F = list->f[i];
    const T along = F.x * ex + F.y * ey;
    if (kForceKindInfo[i].resisting && k.motion * valueOf(along) < 0.0) {
      F = {T(0.0), T(0.0)};
      continue;
    }
    b.scale += std::fabs(valueOf(F.x) * valueOf(ex)) + std::fabs(valueOf(F.y) * valueOf(ey));
    b.N = b.N - along;
  }
  b.P = b.N / b.D;
  return b;
}

// What the back carries, in horizontal and vertical parts (PAH, PAV): the
// thrust P along its direction and the water force normal to the back.
// The horizontal part pushes on the back; the vertical part is counted
// down the back for an active thrust and up it for a passive one (the
// soil pushed up drags the wall up), the sense in which each is usual.
struct BackThrust {
  double horizontal, vertical;
};
inline BackThrust thrustOnBack(const ForceConstants& k, double P, double backWater) {
  return {P * k.thrustX + backWater * k.cosOmega,
          k.motion * (P * k.thrustY + backWater * k.sinOmega)};
}

// The sum of the sizes of the forces (|x| + |y| each): the scale against
// which a thrust, or a right-hand side where the wedge vanishes, is zero
// to rounding.
inline double forceSize(const ForceList<double>& list) {
  double size = 0.0;
  for (const PlanePoint<double>& F : list.f) size += std::fabs(F.x) + std::fabs(F.y);
  return size;
}

#endif  // PAWEDGE_ENGINE_WEDGE_FORCES_H_
