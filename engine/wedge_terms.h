// The terms of a trial wedge's force polygon, each on its own: the soil's
// weight by area under the ground and the water table, the surface loads
// on the wedge, the pore force on the plane, the water forces on the wall
// and in the crack, and the lengths on which cohesion and adhesion act.
//
// The functions that depend on the plane's angle are templates over the
// number type, so that a trial can be evaluated with plain doubles or with
// Dual (engine/dual.h) to carry the derivative along.
#ifndef PAWEDGE_ENGINE_WEDGE_TERMS_H_
#define PAWEDGE_ENGINE_WEDGE_TERMS_H_

#include <cstddef>
#include <vector>

#include "engine/dual.h"
#include "engine/general_section.h"

// A point of the section: x horizontal, into the backfill; y up.
template <class T>
struct PlanePoint {
  T x, y;
};

// The sum of twice the signed area of a polygon, an edge at a time in
// the order given: the whole polygon's area when every edge has been
// added, from the first vertex round to it again. A wedge's outline shares
// its first vertices with every other trial of the frame, so a walk over
// those is kept and continued with each trial's own edges: the sum is
// then the very double that one walk over the whole outline gives.
template <class T>
struct AreaWalk {
  T twice = 0.0;
  void edge(const PlanePoint<T>& a, const PlanePoint<T>& b) {
    twice = twice + (a.x * b.y - b.x * a.y);
  }
};

// The same for the part of a polygon at or below the level y = level: the
// polygon clipped by that half-plane, its vertices summed as they come out
// of the clip. close() adds the edge back to the first vertex.
// The vertices that the edge a -> b of a polygon gives to the polygon's
// part at or below `level` (keepBelow) or at or above it: a, where a is
// kept, then the point where the edge crosses the level.
template <class T, class Emit>
void clipEdge(const PlanePoint<T>& a, const PlanePoint<T>& b, double level, bool keepBelow,
              Emit&& emit) {
  const auto kept = [&](const PlanePoint<T>& q) {
    return keepBelow ? valueOf(q.y) <= level : valueOf(q.y) >= level;
  };
  const bool aKept = kept(a);
  if (aKept) emit(a);
  if (aKept != kept(b)) {
    const T t = (level - a.y) / (b.y - a.y);
    emit(PlanePoint<T>{a.x + t * (b.x - a.x), T(level)});
  }
}

template <class T>
struct ClipWalk {
  double level = 0.0;
  T twice = 0.0;
  bool started = false;
  PlanePoint<T> first{}, previous{};

  void edge(const PlanePoint<T>& a, const PlanePoint<T>& b) {
    clipEdge(a, b, level, true, [this](const PlanePoint<T>& q) { emit(q); });
  }
  T close() const {
    return started ? twice + (previous.x * first.y - first.x * previous.y) : twice;
  }

 private:
  void emit(const PlanePoint<T>& q) {
    if (started) {
      twice = twice + (previous.x * q.y - q.x * previous.y);
    } else {
      first = q;
      started = true;
    }
    previous = q;
  }
};

// The signed area of the polygon p[0..n): positive when its vertices run
// counter-clockwise. Edges of length zero are allowed.
template <class T>
T polygonArea(const PlanePoint<T>* p, std::size_t n) {
  AreaWalk<T> walk;
  for (std::size_t i = 0; i < n; ++i) walk.edge(p[i], p[i + 1 == n ? 0 : i + 1]);
  return walk.twice * 0.5;
}

// The signed area of the part of the polygon p[0..n) at or below the
// level y = level.
template <class T>
T polygonAreaBelow(const PlanePoint<T>* p, std::size_t n, double level) {
  ClipWalk<T> walk;
  walk.level = level;
  for (std::size_t i = 0; i < n; ++i) walk.edge(p[i], p[i + 1 == n ? 0 : i + 1]);
  return walk.close() * 0.5;
}

// The soil's weight over an area of which `below` lies under the water
// table: gamma above, gammaSat below.
template <class T>
T soilWeight(T area, T below, double gamma, double gammaSat) {
  return gamma * (area - below) + gammaSat * below;
}

// The loads on the ground surface, in the frame of one heel.
struct SurfaceLoads {
  double surcharge = 0.0;
  LoadLists byKind;
};

// The vertical load on the ground between xTop (the top of the back) and
// xExit (where the wedge leaves the ground): the surcharge over that
// length, then each kind's loads (engine/load_kinds.h) in their order.
// Only the ground between T and the exit carries load onto the wedge: a
// strip that ends at or before T adds nothing, one that straddles T counts
// from T.
// reference decides which loads and which load ends the wedge reaches: it
// is xExit itself for a plane through a load point, else the exit of a
// plane inside the same smooth piece, so that at a piece's end the load
// (and its derivative) is the piece's own even when rounding puts xExit a
// hair past a strip's end.
// moment, when not null, receives the load's moment about x = 0 (its
// resultant acts at x = moment / load).
template <class T>
T surfaceLoad(const SurfaceLoads& loads, double xTop, T xExit, double reference,
              T* moment = nullptr) {
  T q = 0.0, m = 0.0;
  T* const summed = moment != nullptr ? &m : nullptr;  // where the moment goes, when asked
  if (reference > xTop) addUniformLoad(loads.surcharge, T(xTop), xExit, &q, summed);
  forEachLoadKind([&]<class K>() {
    for (const LoadValues& l : loads.byKind[K::kId]) K::onWedge(l, xTop, xExit, reference, &q, summed);
  });
  if (moment != nullptr) *moment = m;
  return q;
}

// The pore force on a plane from the heel (at height 0) to a point at
// height yEnd >= 0, of length `length`, under a table at `level` above the
// heel: the hydrostatic pressure gammaW (level - y) over the wet part.
template <class T>
T poreForce(T length, T yEnd, double level, double gammaW) {
  if (level <= 0.0 || valueOf(length) == 0.0) return T(0.0);
  if (valueOf(yEnd) <= level) return gammaW * length * (level - 0.5 * yEnd);
  const T wet = length * level / yEnd;
  return gammaW * wet * (0.5 * level);
}

// The water force in a crack of the given depth, full of water.
template <class T>
T crackWaterForce(T depth, double gammaW) {
  return 0.5 * gammaW * depth * depth;
}

// The water force normal to a back of the given height and batter under a
// table at `level` above the heel.
double wallWaterForce(double level, double height, double batterDeg, double gammaW);

// The depth of a tension crack by Rankine: 2c / (gamma sqrt(Ka)) - q / gamma
// with Ka = tan^2(45 - phi/2), at least 0.
double rankineCrackDepth(double cohesion, double gamma, double phiDeg, double surcharge);

// The length of a back of the given height and batter below a crack of the
// given depth, on which adhesion acts.
double wallLengthBelowCrack(double height, double crackDepth, double batterDeg);

#endif  // PAWEDGE_ENGINE_WEDGE_TERMS_H_
