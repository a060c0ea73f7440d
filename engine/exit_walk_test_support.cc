/*
 * Walks the lowered ground one point at a time to find where the plane given by (c, s) leaves it,
 * and which segment lies under an x. findExit starts at T when xTop is positive, otherwise at the
 * segment under x 0. It then steps along the vertices until the sign test of v.x s against v.y c
 * flips.
 */
#include "engine/exit_walk_test_support.h"

namespace walk {

namespace {

int lastVertex(const WedgeFrame& f) { return static_cast<int>(f.ground.size()) - 1; }

// With no ground left above the crack at x 0, a positive c is needed, and the walk passes the
// vertices that meet the test before seeking the crossing.
ExitPlace exitBeyondCrackedHeel(const WedgeFrame& f, int j, double c, double s) {
  const int n = lastVertex(f);
  if (!(c > 0.0)) return {ExitKind::kNoWedge, 0};
  int k = j + 1;
  while (k <= n) {
    const PlanePoint<double> v = loweredVertex(f, k);
    if (v.x * s < v.y * c) break;
    ++k;
  }
  if (k > n) return {ExitKind::kNoWedge, 0};
  for (; k < n; ++k) {
    const PlanePoint<double> v = loweredVertex(f, k + 1);
    if (v.x * s >= v.y * c) break;
  }
  return {ExitKind::kOnGround, k};
}

}  // namespace

int lastVertexAtOrBefore(const WedgeFrame& f, double x) {
  const int n = lastVertex(f);
  int k = 0;
  while (k < n && f.ground[k + 1].x <= x) ++k;
  return k;
}

ExitPlace findExit(const WedgeFrame& f, double c, double s) {
  const int n = lastVertex(f);
  int j = 0;
  if (f.xTop > 0.0) {
    const PlanePoint<double> top = loweredVertex(f, 0);
    if (top.x * s >= top.y * c) return {ExitKind::kAtWallTop, 0};
  } else {
    j = walk::lastVertexAtOrBefore(f, 0.0);
    double g0 = f.ground[n].y;
    if (j < n) {
      const PlanePoint<double>& a = f.ground[j];
      const PlanePoint<double>& b = f.ground[j + 1];
      // Ground height at x 0, interpolated on segment j; beyond the last point the ground stays
      // level at its y.
      g0 = a.y + (0.0 - a.x) * ((b.y - a.y) / (b.x - a.x));
    }
    if (g0 - f.crackDepth <= 0.0) return exitBeyondCrackedHeel(f, j, c, s);
    // A negative c walks back toward the first vertex instead.
    if (c < 0.0) {
      for (; j > 0; --j) {
        const PlanePoint<double> v = loweredVertex(f, j);
        if (v.x * s <= v.y * c) break;
      }
      return {ExitKind::kOnGround, j};
    }
    if (c == 0.0) return {ExitKind::kOnGround, j};
  }
  for (; j < n; ++j) {
    const PlanePoint<double> v = loweredVertex(f, j + 1);
    if (v.x * s >= v.y * c) break;
  }
  return {ExitKind::kOnGround, j};
}

}  // namespace walk
