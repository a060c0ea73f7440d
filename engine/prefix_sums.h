// Sums that a frame keeps of its loads so that a trial looks them up in
// O(log k): terms in a sorted order, each prefix summed to about twice a
// double's precision.
#ifndef PAWEDGE_ENGINE_PREFIX_SUMS_H_
#define PAWEDGE_ENGINE_PREFIX_SUMS_H_

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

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

// How many of the ascending keys lie below x, or at or below it.
inline std::size_t countBelow(const std::vector<double>& sorted, double x) {
  return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), x) -
                                  sorted.begin());
}
inline std::size_t countAtOrBelow(const std::vector<double>& sorted, double x) {
  return static_cast<std::size_t>(std::upper_bound(sorted.begin(), sorted.end(), x) -
                                  sorted.begin());
}

#endif  // PAWEDGE_ENGINE_PREFIX_SUMS_H_
