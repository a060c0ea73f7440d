/*
 * Accumulates doubles with a running rounding-error term, and subtracts two such sums while
 * restoring what rounding their high parts lost.
 */
#include "engine/prefix_sums.h"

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
  // e is the exact error of rounding a.hi - b.hi; it joins the lows' difference before the final
  // rounding.
  return s + (e + (a.lo - b.lo));
}
