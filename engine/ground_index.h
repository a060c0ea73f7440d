// What a frame keeps of its ground and its loads so that one trial looks
// them up in O(log k) instead of walking k points or loads: keys in a tree
// of their ranges' least and greatest, for a first point at or past a
// bound in a ground that need not be monotone, and the loads sorted by
// their ends with prefix sums.
#ifndef PAWEDGE_ENGINE_GROUND_INDEX_H_
#define PAWEDGE_ENGINE_GROUND_INDEX_H_

#include <algorithm>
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

// A running sum kept to about twice a double's precision (the rounded sum
// and what rounding lost), so that the difference of two prefix sums is
// the sum of the terms between them rounded about once, however large the
// terms before them.
struct CompensatedSum {
  double hi = 0.0, lo = 0.0;
  void add(double x);
  double value() const { return hi + lo; }
};
// a - b, rounded about once.
double difference(const CompensatedSum& a, const CompensatedSum& b);

// The strips and line loads that can reach a wedge of a frame whose back
// ends at xTop, sorted, with prefix sums: entry m of a prefix is the sum
// over the first m loads in that order.
struct LoadIndex {
  // The strips that end past T, by their end: where they end, and the sums
  // of their whole loads from T (q (to - from)), of q and of q from, with
  // from the strip's start or T, whichever is further on.
  std::vector<double> stripEnd;
  std::vector<CompensatedSum> endedLoad, endedPerLength, endedMoment;
  // The same strips by their start (or T): where, and the sums of q and of
  // q from.
  std::vector<double> stripStart;
  std::vector<CompensatedSum> startedPerLength, startedMoment;
  // The line loads at or past T, by x, and the sums of their loads.
  std::vector<double> lineX;
  std::vector<CompensatedSum> lineLoad;
};
LoadIndex indexLoads(const SurfaceLoads& loads, double xTop);

// Up to this many strips and as many line loads, a trial sums them in
// their order (surfaceLoad); beyond, from the index.
inline constexpr std::size_t kDirectLoads = 16;

// surfaceLoad(loads, xTop, xExit, reference), from the index: the same
// loads (the same rule on which strips and line loads the reference
// reaches), summed in another order, so the same to rounding; the very
// same double with few loads.
template <class T>
T indexedSurfaceLoad(const SurfaceLoads& loads, const LoadIndex& index, double xTop, T xExit,
                     double reference) {
  if (loads.strips.size() <= kDirectLoads && loads.lines.size() <= kDirectLoads) {
    return surfaceLoad(loads, xTop, xExit, reference);
  }
  T q = 0.0;
  if (reference > xTop) q = q + loads.surcharge * (xExit - xTop);
  const auto countBelow = [](const std::vector<double>& sorted, double x) {
    return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), x) -
                                    sorted.begin());
  };
  // Strips that end short of the reference carry their whole load; those
  // that start short of it and end at or past it, from their start to the
  // exit.
  const std::size_t ended = countBelow(index.stripEnd, reference);
  const std::size_t started = countBelow(index.stripStart, reference);
  if (ended > 0) q = q + T(index.endedLoad[ended].value());
  if (started > ended) {
    const double perLength = difference(index.startedPerLength[started], index.endedPerLength[ended]);
    const double moment = difference(index.startedMoment[started], index.endedMoment[ended]);
    q = q + (perLength * xExit - moment);
  }
  const std::size_t lines = static_cast<std::size_t>(
      std::upper_bound(index.lineX.begin(), index.lineX.end(), reference) - index.lineX.begin());
  if (lines > 0) q = q + T(index.lineLoad[lines].value());
  return q;
}

#endif  // PAWEDGE_ENGINE_GROUND_INDEX_H_
