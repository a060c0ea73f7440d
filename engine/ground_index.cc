#include "engine/ground_index.h"

#include <cmath>
#include <numeric>

RangeExtremes::RangeExtremes(const std::vector<double>& keys)
    : size_(static_cast<int>(keys.size())), leaves_(1) {
  while (leaves_ < size_) leaves_ *= 2;
  min_.assign(2 * leaves_, INFINITY);
  max_.assign(2 * leaves_, -INFINITY);
  for (int i = 0; i < size_; ++i) {
    if (std::isnan(keys[i])) continue;
    min_[leaves_ + i] = keys[i];
    max_[leaves_ + i] = keys[i];
  }
  for (int node = leaves_ - 1; node >= 1; --node) {
    min_[node] = std::min(min_[2 * node], min_[2 * node + 1]);
    max_[node] = std::max(max_[2 * node], max_[2 * node + 1]);
  }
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

void CompensatedSum::add(double x) {
  // Knuth's two-sum: s + e == hi + x exactly.
  const double s = hi + x;
  const double back = s - hi;
  const double e = (hi - (s - back)) + (x - back);
  lo = lo + e;
  hi = s + lo;
  lo = lo - (hi - s);
}

double difference(const CompensatedSum& a, const CompensatedSum& b) {
  const double s = a.hi - b.hi;
  const double back = s - a.hi;
  const double e = (a.hi - (s - back)) + (-b.hi - back);
  return s + (e + (a.lo - b.lo));
}

namespace {

// The prefix sums of term(order[0]), term(order[1]), ...: entry m the sum
// of the first m.
template <class Term>
std::vector<CompensatedSum> prefixSums(const std::vector<std::size_t>& order, const Term& term) {
  std::vector<CompensatedSum> sums(order.size() + 1);
  for (std::size_t m = 0; m < order.size(); ++m) {
    sums[m + 1] = sums[m];
    sums[m + 1].add(term(order[m]));
  }
  return sums;
}

// The indices 0..n-1 sorted by key, ties in their order.
template <class Key>
std::vector<std::size_t> sortedBy(std::size_t n, const Key& key) {
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

}  // namespace

LoadIndex indexLoads(const SurfaceLoads& loads, double xTop) {
  LoadIndex index;
  // The strips past T, each from its start or T.
  std::vector<StripLoad> strips;
  for (const StripLoad& s : loads.strips) {
    if (s.to <= xTop) continue;
    strips.push_back({s.from > xTop ? s.from : xTop, s.to, s.q});
  }
  const auto byEnd = sortedBy(strips.size(), [&](std::size_t i) { return strips[i].to; });
  const auto byStart = sortedBy(strips.size(), [&](std::size_t i) { return strips[i].from; });
  for (const std::size_t i : byEnd) index.stripEnd.push_back(strips[i].to);
  for (const std::size_t i : byStart) index.stripStart.push_back(strips[i].from);
  // A strip open to infinity never ends short of a reference: its whole
  // load is never asked for.
  index.endedLoad = prefixSums(byEnd, [&](std::size_t i) {
    const StripLoad& s = strips[i];
    return std::isfinite(s.to) ? s.q * (s.to - s.from) : 0.0;
  });
  index.endedPerLength = prefixSums(byEnd, [&](std::size_t i) { return strips[i].q; });
  index.endedMoment = prefixSums(byEnd, [&](std::size_t i) { return strips[i].q * strips[i].from; });
  index.startedPerLength = prefixSums(byStart, [&](std::size_t i) { return strips[i].q; });
  index.startedMoment =
      prefixSums(byStart, [&](std::size_t i) { return strips[i].q * strips[i].from; });

  std::vector<LineLoad> lines;
  for (const LineLoad& l : loads.lines) {
    if (l.x >= xTop) lines.push_back(l);
  }
  const auto byX = sortedBy(lines.size(), [&](std::size_t i) { return lines[i].x; });
  for (const std::size_t i : byX) index.lineX.push_back(lines[i].x);
  index.lineLoad = prefixSums(byX, [&](std::size_t i) { return lines[i].q; });
  return index;
}
