#include "engine/load_kinds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ground_index.h"
#include "engine/wedge_terms.h"

namespace {

// One load of each kind on a wedge from T to the exit, against its
// closed form: the size Q, its moment about x = 0 (the resultant at
// M / Q), and dQ/dexit, the intensity at the exit where the wedge ends
// inside the load.
TEST(LoadKindsTest, EachKindOnAWedge) {
  static const struct {
    const char* name;
    LoadKindId kind;
    LoadValues load;
    double xTop, exit, reference;
    double Q, M, dQ;
  } cases[] = {
      {"strip, whole", kStripLoad, {2, 3, 10}, 0, 4, 4, 10, 25, 0},
      {"strip, to the exit", kStripLoad, {2, 5, 10}, 0, 4, 4, 20, 60, 10},
      {"strip straddling T", kStripLoad, {-1, 3, 10}, 0, 5, 5, 30, 45, 0},
      {"strip open beyond", kStripLoad, {1, INFINITY, 2}, 0, 4, 4, 6, 15, 2},
      {"strip beyond the reference", kStripLoad, {5, 6, 10}, 0, 4, 4, 0, 0, 0},
      {"strip ending at T", kStripLoad, {-2, 0, 10}, 0, 4, 4, 0, 0, 0},
      {"line on the wedge", kLineLoad, {2, 7}, 0, 4, 4, 7, 14, 0},
      {"line at the reference", kLineLoad, {4, 7}, 0, 4, 4, 7, 28, 0},
      {"line beyond the reference", kLineLoad, {4, 7}, 0, 4, 3.9, 0, 0, 0},
      {"line at T", kLineLoad, {-1, 7}, -1, 4, 4, 7, -7, 0},
      {"line in front of T", kLineLoad, {-2, 7}, -1, 4, 4, 0, 0, 0},
      // 0.5 (2 + 8) 3 = 15 at 1 + 3 (2 + 2 * 8) / (3 (2 + 8)) = 2.8.
      {"trapezoid, whole", kTrapezoidLoad, {1, 4, 2, 8}, 0, 5, 5, 15, 42, 0},
      // q(3) = 6: 0.5 (2 + 6) 2 = 8 at 1 + 2 (2 + 12) / 24 = 13/6.
      {"trapezoid to the exit", kTrapezoidLoad, {1, 4, 2, 8}, 0, 3, 3, 8, 52.0 / 3, 6},
      // From T at 1, q(1) = 3, to q(3) = 5: 8 at 1 + 2 (3 + 10) / 24 = 25/12.
      {"trapezoid straddling T", kTrapezoidLoad, {-2, 4, 0, 6}, 1, 3, 3, 8, 50.0 / 3, 5},
      // A triangle falling to 0: 6 at a third of its length.
      {"trapezoid falling", kTrapezoidLoad, {0, 2, 6, 0}, 0, 5, 5, 6, 4, 0},
      {"trapezoid in front of T", kTrapezoidLoad, {-3, -1, 1, 1}, 0, 5, 5, 0, 0, 0},
      {"trapezoid of no length", kTrapezoidLoad, {2, 2, 5, 9}, 0, 5, 5, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SurfaceLoads loads;
    loads.byKind[c.kind] = {c.load};
    Dual moment;
    const Dual Q = surfaceLoad(loads, c.xTop, Dual(c.exit, 1.0), c.reference, &moment);
    EXPECT_NEAR(Q.v, c.Q, 1e-12 * (1 + c.Q));
    EXPECT_NEAR(moment.v, c.M, 1e-12 * (1 + std::fabs(c.M)));
    EXPECT_NEAR(Q.d, c.dQ, 1e-12 * (1 + c.dQ));
    // The index holds the same loads: past kDirectLoads of a kind, the
    // sum comes from it.
    for (std::size_t copies = 0; copies < kDirectLoads; ++copies) {
      loads.byKind[c.kind].push_back(c.load);
    }
    const LoadIndex many = indexLoads(loads, c.xTop);
    const Dual indexed = indexedSurfaceLoad(loads, many, c.xTop, Dual(c.exit, 1.0), c.reference);
    const double n = static_cast<double>(kDirectLoads + 1);
    EXPECT_NEAR(indexed.v, n * c.Q, 1e-12 * n * (1 + c.Q));
    EXPECT_NEAR(indexed.d, n * c.dQ, 1e-12 * n * (1 + c.dQ));
  }
}

// What each kind adds per unit length of a flat wedge far out: only a
// load that runs on to infinity.
TEST(LoadKindsTest, OnlyALoadOpenBeyondEveryWedgeLoadsItFarOut) {
  double perLength = 1.0;
  StripKind::addFarLoad({1, INFINITY, 4}, &perLength);
  EXPECT_EQ(perLength, 5.0);
  StripKind::addFarLoad({1, 1e8, 4}, &perLength);
  LineKind::addFarLoad({1, 4}, &perLength);
  TrapezoidKind::addFarLoad({1, 1e8, 4, 4}, &perLength);
  EXPECT_EQ(perLength, 5.0);
}

}  // namespace
