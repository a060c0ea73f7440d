#include "engine/ground_index.h"

#include <cmath>

RangeExtremes::RangeExtremes(const std::vector<double>& keys) {
  assign(static_cast<int>(keys.size()), [&](int i) { return keys[i]; });
}

namespace {

// The first leaf in [from, hi) of the node's range [lo, hi) whose node
// `may` holds, or -1; `may` holds for a node whenever it holds for any of
// its leaves.
template <class May>
int firstFrom(int node, int lo, int hi, int from, const May& may) {
  if (hi <= from || !may(node)) return -1;
  if (hi - lo == 1) return lo;
  const int mid = lo + (hi - lo) / 2;
  const int left = firstFrom(2 * node, lo, mid, from, may);
  return left >= 0 ? left : firstFrom(2 * node + 1, mid, hi, from, may);
}

// The last leaf in [lo, to] of the node's range whose node `may` holds, or -1.
template <class May>
int lastUpTo(int node, int lo, int hi, int to, const May& may) {
  if (lo > to || !may(node)) return -1;
  if (hi - lo == 1) return lo;
  const int mid = lo + (hi - lo) / 2;
  const int right = lastUpTo(2 * node + 1, mid, hi, to, may);
  return right >= 0 ? right : lastUpTo(2 * node, lo, mid, to, may);
}

}  // namespace

int RangeExtremes::firstAtMost(int from, double bound) const {
  if (from >= size_) return size_;
  const int i = firstFrom(1, 0, leaves_, std::max(from, 0),
                          [&](int node) { return min_[node] <= bound; });
  return i < 0 || i >= size_ ? size_ : i;
}

int RangeExtremes::firstAtLeast(int from, double bound) const {
  if (from >= size_) return size_;
  const int i = firstFrom(1, 0, leaves_, std::max(from, 0),
                          [&](int node) { return max_[node] >= bound; });
  return i < 0 || i >= size_ ? size_ : i;
}

int RangeExtremes::lastAtLeast(int to, double bound) const {
  if (to < 0 || size_ == 0) return -1;
  return lastUpTo(1, 0, leaves_, std::min(to, size_ - 1),
                  [&](int node) { return max_[node] >= bound; });
}

LoadIndex indexLoads(const SurfaceLoads& loads, double xTop) {
  LoadIndex index;
  if (fewLoads(loads)) return index;
  forEachLoadKind(
      [&]<class K>() { std::get<K::kId>(index) = K::index(loads.byKind[K::kId], xTop); });
  return index;
}
