// What a frame keeps of its ground and its loads so that one trial looks
// them up in O(log k) instead of walking k points or loads: keys in a tree
// of their ranges' least and greatest, for a first point at or past a
// bound in a ground that need not be monotone, and each kind's loads as
// the kind keeps them (sorted by their ends, with prefix sums).
#ifndef PAWEDGE_ENGINE_GROUND_INDEX_H_
#define PAWEDGE_ENGINE_GROUND_INDEX_H_

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/dual.h"
#include "engine/wedge_terms.h"

// Keys in a tree of their ranges' least and greatest: the first key at or
// below (or at or above) a bound from a given index on, or the last one at
// or above a bound up to an index, in O(log n). A NaN key is never found.
class RangeExtremes {
 public:
  RangeExtremes() = default;
  explicit RangeExtremes(const std::vector<double>& keys);
  // The tree of n keys, key(i) the i-th, in the storage of the last one.
  template <class Key>
  void assign(int n, const Key& key);

  int size() const { return size_; }
  // The first i >= from with key[i] <= bound, or size().
  int firstAtMost(int from, double bound) const;
  // The first i >= from with key[i] >= bound, or size().
  int firstAtLeast(int from, double bound) const;
  // The last i <= to with key[i] >= bound, or -1.
  int lastAtLeast(int to, double bound) const;

 private:
  int size_ = 0, leaves_ = 0;     // leaves_: a power of two >= size_
  std::vector<double> min_, max_;  // by node: 1 the root, 2n and 2n + 1 its halves
};

template <class Key>
void RangeExtremes::assign(int n, const Key& key) {
  size_ = n;
  leaves_ = 1;
  while (leaves_ < size_) leaves_ *= 2;
  min_.assign(2 * leaves_, INFINITY);
  max_.assign(2 * leaves_, -INFINITY);
  for (int i = 0; i < size_; ++i) {
    const double k = key(i);
    if (std::isnan(k)) continue;
    min_[leaves_ + i] = k;
    max_[leaves_ + i] = k;
  }
  for (int node = leaves_ - 1; node >= 1; --node) {
    min_[node] = std::min(min_[2 * node], min_[2 * node + 1]);
    max_[node] = std::max(max_[2 * node], max_[2 * node + 1]);
  }
}

// Up to this many loads of each kind, a trial sums them in their order
// (surfaceLoad); beyond, from the index.
inline constexpr std::size_t kDirectLoads = 16;

inline bool fewLoads(const SurfaceLoads& loads) {
  for (const std::vector<LoadValues>& kind : loads.byKind) {
    if (kind.size() > kDirectLoads) return false;
  }
  return true;
}

// What a frame keeps of its loads, by kind (LoadKindIndex,
// engine/load_kinds.h); nothing where fewLoads, since a trial then sums
// them directly.
using LoadIndex = LoadKindIndex;
LoadIndex indexLoads(const SurfaceLoads& loads, double xTop);

// surfaceLoad(loads, xTop, xExit, reference), from the index: the same
// loads (the same rule on which loads and which ends the reference
// reaches), summed in another order, so the same to rounding; the very
// same double with few loads.
template <class T>
T indexedSurfaceLoad(const SurfaceLoads& loads, const LoadIndex& index, double xTop, T xExit,
                     double reference) {
  if (fewLoads(loads)) return surfaceLoad(loads, xTop, xExit, reference);
  T q = 0.0;
  if (reference > xTop) q = q + loads.surcharge * (xExit - xTop);
  forEachLoadKind([&]<class K>() { q = K::addIndexed(std::get<K::kId>(index), xExit, reference, q); });
  return q;
}

#endif  // PAWEDGE_ENGINE_GROUND_INDEX_H_
