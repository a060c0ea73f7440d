// The engine's active thrust against a brute-force scan of the reference
// trial (reference_scan_test_support.h), on walls picked for the rules
// that decide which planes count and what acts on them, and on a few
// hundred random walls of every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/reference_scan_test_support.h"
#include "engine/reference_trial_test_support.h"
#include "engine/test_section.h"
#include "engine/thrust_maximum.h"
#include "engine/wall_solution.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
// P, relative to max(|P|, gamma H^2 / 2), and the plane, in degrees.
constexpr double kThrustTolerance = 1e-9;
constexpr double kPlaneTolerance = 1e-7;

ThrustMaximum engineMaximum(const GeneralSection& s) {
  return maximumThrust(makeWedgeFrame(s, s.height, sectionCrackDepth(s)), nullptr);
}

testing::AssertionResult agreesWithScan(const GeneralSection& s) {
  const reference::Scan scan = reference::scanThrust(s);
  const ThrustMaximum m = engineMaximum(s);
  testing::AssertionResult failure = testing::AssertionFailure();
  failure << "engine: ";
  if (m.unbounded) {
    failure << "unbounded";
  } else {
    failure << "P " << m.P << " at " << m.rhoDeg << " degrees";
  }
  failure << "; scan: ";
  if (scan.unbounded) {
    failure << "unbounded";
  } else {
    failure << (scan.noWedge ? "no wedge, " : "") << "P " << scan.P << " at " << scan.rhoDeg
            << " degrees";
  }
  failure << "\n";
  if (m.unbounded != scan.unbounded) return failure << "they differ on whether P is bounded";
  if (scan.unbounded) return testing::AssertionSuccess();
  const double scale = std::max(std::fabs(scan.P), 0.5 * s.gamma * s.height * s.height);
  if (!(std::fabs(m.P - scan.P) <= kThrustTolerance * scale)) {
    return failure << "P differs by " << (m.P - scan.P) / scale << " of " << scale;
  }
  if (scan.noWedge) return testing::AssertionSuccess();
  // Where two distinct planes give the same P to within the tolerance (two
  // equal maxima, or a flat one), which of them the engine reports is a
  // matter of rounding: the plane is not compared.
  const bool tie = std::any_of(scan.candidates.begin(), scan.candidates.end(),
                               [&](const reference::Candidate& c) {
                                 return c.P >= scan.P - kThrustTolerance * scale &&
                                        std::fabs(c.rhoDeg - scan.rhoDeg) > kPlaneTolerance;
                               });
  if (!tie && !(std::fabs(m.rhoDeg - scan.rhoDeg) <= kPlaneTolerance)) {
    return failure << "the plane differs by " << m.rhoDeg - scan.rhoDeg << " degrees";
  }
  return testing::AssertionSuccess();
}

GeneralSection base(double H, double phi, double delta) { return baseSection(H, phi, delta); }

struct Picked {
  const char* name;
  GeneralSection s;
};

// Walls that each turn on one rule: what a wedge carries, which planes
// have a wedge, both sides of a kink, when P is bounded.
std::vector<Picked> pickedWalls() {
  std::vector<Picked> t;
  GeneralSection s = base(6, 30, 15);
  s.batterDeg = -10;  // T at x = 1.06
  s.loads[kStripLoad] = {{-3, 0.5, 40}};
  t.push_back({"a strip wholly in front of the back carries nothing onto the wedge", s});
  s.loads[kStripLoad] = {{-3, 2.5, 40}};
  t.push_back({"a strip straddling T counts from T on", s});

  // kh puts the critical plane below PHI + OMEGA, where adhesion does not
  // act; it would raise the thrust there if it did.
  s = base(6, 30, 15);
  s.kh = 0.4;
  s.adhesion = 15;
  t.push_back({"adhesion only on planes steeper than PHI + OMEGA", s});
  s.kh = 0.35;
  t.push_back({"adhesion: the maximum where it starts to act", s});

  // A crack 5 deep behind an overhanging back 4 high (T at x = -2): the
  // lowered ground is below the heel.
  s = base(4, 30, 10);
  s.batterDeg = std::atan(0.5) / kDeg;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 5;
  t.push_back({"a crack below the heel under level ground: no wedge", s});
  s.ground = {{2, 4}, {6, 8}};
  t.push_back({"a crack below the heel, the ground rising beyond", s});
  s.hasWater = true;
  s.water = {2, 20, 9.81, true};
  t.push_back({"a crack below the heel, water in it and on the back", s});

  // Under kh 0.4 the maximum without the load lies at 28.8 degrees, below
  // PHI; a heavy load under the plane at 29.5 degrees pulls down every
  // flatter plane (the load acts at RHO - PHI < 0), so the largest P is the
  // limit from steeper planes at 29.5 degrees, with the load just off.
  s = base(6, 30, 15);
  s.kh = 0.4;
  s.loads[kLineLoad] = {{6 / std::tan(29.5 * kDeg), 200}};
  t.push_back({"a line load: the limit from steeper planes is the largest", s});
  s = base(6, 30, 15);
  s.loads[kLineLoad] = {{2, 200}};
  t.push_back({"a line load: the limit from flatter planes is the largest", s});

  // PHI = 0 and c = 0: P = W tan RHO = gamma H^2 / 2 on every plane.
  s = base(6, 0, 0);
  t.push_back({"PHI 0 without cohesion: every plane gives gamma H^2 / 2", s});
  s.cohesion = 20;
  s.crack = CrackRule::kRankine;
  t.push_back({"PHI 0 with cohesion", s});

  // The ground falls below the crack's depth behind a berm: the flattest
  // planes leave the ground at a finite distance.
  s = base(5, 35, 0);
  s.ground = {{4, 8}, {6, 5.5}, {12, 1}};
  s.loads[kStripLoad] = {{12, 16, 50}};
  s.crack = CrackRule::kDepth;
  s.crackDepth = 1.5;
  t.push_back({"a falling berm and a crack", s});
  return t;
}

TEST(ThrustDifferentialTest, PickedWallsAgreeWithTheScan) {
  for (const Picked& p : pickedWalls()) {
    EXPECT_TRUE(agreesWithScan(p.s)) << p.name << "\n" << reference::describe(p.s);
  }
}

// Where the supremum is a limit at an end of the range, or a maximum lies
// close to one: walls of the random kind that turned these up.
std::vector<Picked> wallsAtTheEnds() {
  std::vector<Picked> t;
  // Every plane leaves at T (the crack is deeper than the back, which leans
  // into the soil), and the water in the crack pushes hardest on the
  // flattest: P rises to a finite limit as RHO goes to 0.
  GeneralSection s = base(5, 40, 28);
  s.batterDeg = -4;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 5.5;
  s.hasWater = true;
  s.water = {3.3, 21, 9.81, true};
  t.push_back({"the flattest planes' limit is the largest P", s});
  // DELTA = -PHI: the denominator vanishes on the plane along the back,
  // where the wedge, and so the right-hand side, vanishes too; P tends to
  // N' / D' there, its supremum.
  s = base(6, 30, -30);
  s.batterDeg = 10;
  t.push_back({"DELTA = -PHI: the limit along the back is the largest P", s});
  // PHI = DELTA = 0 puts the pole on the plane along the back, which with
  // no crack runs through T, a kink: that plane is the pole, not a trial.
  s = base(9.6524755612439588, 0, 0);
  s.batterDeg = 19.980695256728232;
  s.ground = {{1.5615010651338253, 7.7165866046521305}};
  s.cohesion = 28.94952320576482;
  s.kh = -0.024062267216999042;
  s.loads[kLineLoad] = {{2.8689361589187108, 18.960728895965239}, {1.2760336833320292, 69.221076087362192}};
  t.push_back({"the plane through T on a pole is no trial", s});
  // The far level would let P grow without bound, but every plane leaves
  // at T, the crack being deeper than the back: no wedge is endless.
  s = base(6, 0, 0);
  s.batterDeg = -10;
  s.cohesion = 20;
  s.kh = 0.3;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 8;
  s.ground = {{20, 10}};
  t.push_back({"flat planes that leave at T make no endless wedge", s});
  // Planes leaving at T of a back leaning in by half a degree: P rises to
  // a maximum at 89.0 degrees, falls, and turns up again within 0.02
  // degrees of the plane along the back.
  s = base(3.8220878499120992, 23.912527626037683, -6.3734751334229838);
  s.batterDeg = -0.47392952949333633;
  s.gamma = 18.685266247537996;
  s.ground = {{2.3525001413585263, 4.7776396299076076}};
  s.crack = CrackRule::kDepth;
  s.crackDepth = 3.7386447796743956;
  s.kh = -0.085992707226521109;
  s.surcharge = 13.0067144255732;
  s.loads[kStripLoad] = {{8.2925274212138174, 9.1058463649306294, 7.7732631852731418}};
  s.loads[kLineLoad] = {{0.031615620292506058, 49.666921361070798}, {0.031615620292506058, 15.46665662702436}};
  s.hasWater = true;
  s.water = {3.3361901241037915, 18.870012279270497, 9.81, true};
  t.push_back({"a maximum and a minimum within one step of the steep end", s});
  // The heel lies deeper than the crack, and the ground dips below the
  // crack's depth at its first point before it rises to the far level:
  // flat planes leave at the dip, so the far level makes nothing endless.
  s = base(11.620857305014667, 0, 0);
  s.gamma = 18.769374878823719;
  s.ground = {{5.4037485258515812, 9.3077679860919709},
              {7.5672459351233776, 11.706430024642366},
              {13.500742664031055, 11.706430024642366},
              {14.771895947651704, 13.161023958345094}};
  s.cohesion = 33.802171700811684;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 10.364272949178741;
  s.kh = 0.1644846875728124;
  s.kv = -0.089207652079146188;
  s.surcharge = 20.826846039565368;
  s.loads[kStripLoad] = {{-2.8083119690766605, 6.9584467818638691, 18.454811214312432}};
  s.loads[kLineLoad] = {{5.4037485258515812, 43.443944262113376}, {7.2373336692762607, 86.038025058076911}};
  s.hasWater = true;
  s.water = {2.4219321499235558, 19.239384260268722, 9.81, true};
  t.push_back({"flat planes from an intact heel that leave at a dip", s});
  return t;
}

TEST(ThrustDifferentialTest, WallsAtTheEndsOfTheRangeAgreeWithTheScan) {
  for (const Picked& p : wallsAtTheEnds()) {
    EXPECT_TRUE(agreesWithScan(p.s)) << p.name << "\n" << reference::describe(p.s);
  }
}

TEST(ThrustDifferentialTest, NoWedgeNoSoilThrust) {
  // The same overhanging back and deep crack: no plane passes below the
  // lowered ground, so the soil puts no thrust on the back, and the water
  // (2 deep) all the horizontal one: gamma_w 2^2 / 2.
  GeneralSection s = base(4, 30, 10);
  s.batterDeg = std::atan(0.5) / kDeg;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 5;
  s.hasWater = true;
  s.water = {2, 20, 9.81, false};
  const WallSolution w = solveWall(s, nullptr);
  EXPECT_FALSE(w.unbounded);
  EXPECT_EQ(w.P, 0.0);
  EXPECT_NEAR(w.PAH, 9.81 * 2, 1e-12);
  EXPECT_NEAR(w.PAV, 9.81 * 2 * 0.5, 1e-12);  // tan OMEGA = 0.5
}

TEST(ThrustDifferentialTest, UnboundedOnlyWhereThePlanesGrowWithoutLimit) {
  // Dry, cohesionless, vertical back under level ground: the flat planes'
  // growth per unit length is W (kh cos PHI - (1 - kv) sin PHI) / length,
  // zero when kh = (1 - kv) tan PHI; then P tends, as the plane flattens,
  // to gamma H^2 (1 - kv) / (2 cos PHI cos(PHI + DELTA)), its supremum,
  // which a search approaches but never reaches: 1e-6.
  static const struct {
    const char* name;
    double phi, delta, kh, kv;
    bool unbounded;
    double P;  // gamma H^2 / 2 times this, where finite
  } cases[] = {
      {"PHI 0", 0, 0, 0, 0, false, 1},
      {"PHI 0 with kh", 0, 0, 0.01, 0, true, NAN},
      {"kh = (1 - kv) tan PHI", 30, 0, 0.8 * std::tan(30 * kDeg), 0.2, false,
       0.8 / (std::cos(30 * kDeg) * std::cos(30 * kDeg))},
      {"kh above (1 - kv) tan PHI", 30, 0, 0.8 * std::tan(30 * kDeg) + 1e-3, 0.2, true, NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GeneralSection s = base(6, c.phi, c.delta);
    s.kh = c.kh;
    s.kv = c.kv;
    const ThrustMaximum m = engineMaximum(s);
    EXPECT_EQ(m.unbounded, c.unbounded);
    if (!c.unbounded) {
      EXPECT_NEAR(m.P, c.P * 0.5 * 18 * 36, 1e-6 * c.P * 0.5 * 18 * 36);
    }
  }
}

// A small generator of its own, so that the walls are the same with every
// compiler and library: splitmix64, and doubles from its top 53 bits.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double uniform(double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(next() >> 11) * 0x1.0p-53);
  }
  bool chance(double p) { return uniform(0, 1) < p; }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

GeneralSection randomWall(Random& r) {
  GeneralSection s;
  s.height = r.uniform(3, 12);
  s.batterDeg = r.chance(0.3) ? 0.0 : r.uniform(-20, 20);
  const double xTop = -s.height * std::tan(s.batterDeg * kDeg);
  // Rising slopes, benches and falling berms; the first point may lie over
  // the heel or in front of it, under an overhanging back.
  double x = xTop, y = s.height, lowest = s.height;
  for (int k = r.below(5); k > 0; --k) {
    const double dx = r.uniform(0.5, 6);
    const double slope = std::vector<double>{r.uniform(0.1, 0.7), 0.0, r.uniform(-0.6, -0.1),
                                             r.uniform(0.7, 1.2)}[r.below(4)];
    x += dx;
    y = std::max(0.5, y + slope * dx);
    s.ground.push_back({x, y});
    lowest = std::min(lowest, y);
  }
  s.gamma = r.uniform(15, 21);
  s.phiDeg = r.chance(0.06) ? 0.0 : r.uniform(18, 42);
  if (s.phiDeg == 0.0 || r.chance(0.4)) {
    s.cohesion = s.phiDeg == 0.0 ? r.uniform(15, 40) : r.uniform(1, 15);
  }
  switch (r.below(4)) {
    case 0:
      s.crack = s.cohesion > 0 ? CrackRule::kRankine : CrackRule::kNone;
      break;
    case 1:
      s.crack = CrackRule::kDepth;
      s.crackDepth = r.uniform(0.2, 1.3 * s.height);  // at times deeper than the back
      break;
    default:
      break;
  }
  if (r.chance(0.35)) s.adhesion = r.uniform(1, 15);
  s.deltaDeg = s.phiDeg == 0.0 ? 0.0 : r.uniform(-2.0 / 3.0, 1.0) * s.phiDeg;
  if (r.chance(0.5)) s.kh = r.uniform(-0.1, 0.3);
  if (r.chance(0.4)) s.kv = r.uniform(-0.15, 0.15);
  s.loadInertia = r.chance(0.3);
  if (r.chance(0.3)) s.surcharge = r.uniform(2, 25);
  for (int k = r.below(3); k > 0; --k) {
    double from, to;
    switch (r.below(4)) {
      case 0:  // wholly in front of T
        from = xTop - r.uniform(1, 4);
        to = xTop - r.uniform(0, 0.9) * (xTop - from);
        break;
      case 1:  // straddling T
        from = xTop - r.uniform(0.5, 3);
        to = r.chance(0.3) ? INFINITY : xTop + r.uniform(0.5, 8);
        break;
      case 2:
        from = xTop + r.uniform(0, 10);
        to = from + r.uniform(0.5, 6);
        break;
      default:
        from = xTop + r.uniform(0, 10);
        to = INFINITY;
        break;
    }
    s.loads[kStripLoad].push_back({from, to, r.uniform(5, 40)});
  }
  for (int k = r.below(3); k > 0; --k) {
    const double at = xTop + r.uniform(-1, 12), q = r.uniform(10, 100);
    double x = at;
    if (r.chance(0.1)) x = xTop;
    if (!s.ground.empty() && r.chance(0.1)) x = s.ground[r.below(static_cast<int>(s.ground.size()))].x;
    s.loads[kLineLoad].push_back({x, q});
  }
  // Trapezoids rising or falling, straddling T or beyond it.
  for (int k = r.below(3) - 1; k > 0; --k) {
    const double from = xTop + r.uniform(-2, 10);
    s.loads[kTrapezoidLoad].push_back(
        {from, from + r.uniform(0.5, 6), r.chance(0.2) ? 0.0 : r.uniform(0, 40), r.uniform(0, 40)});
  }
  if (r.chance(0.35)) {
    s.hasWater = true;
    s.water.level = r.uniform(0, lowest);
    s.water.gammaW = 9.81;
    s.water.gammaSat = r.uniform(s.gamma, s.gamma + 3);
    s.water.crackFilled = r.chance(0.5);
  }
  return s;
}

// About 0.1 s optimised, 3.5 s in the sanitizer build.
constexpr int kRandomWalls = 400;
constexpr std::uint64_t kSeed = 20261207;
constexpr int kFailuresShown = 10;

TEST(ThrustDifferentialTest, RandomWallsAgreeWithTheScan) {
  Random r(kSeed);
  int failures = 0;
  for (int i = 0; i < kRandomWalls; ++i) {
    const GeneralSection s = randomWall(r);
    const testing::AssertionResult agrees = agreesWithScan(s);
    if (agrees) continue;
    if (++failures <= kFailuresShown) {
      ADD_FAILURE() << "seed " << kSeed << ", wall " << i << ": " << agrees.message() << "\n"
                    << reference::describe(s);
    }
  }
  EXPECT_EQ(failures, 0) << "of " << kRandomWalls << " walls (the first " << kFailuresShown
                         << " shown)";
}

// The wall's soil cut into 2 to 4 bands of their own weights (each moist
// and saturated), the strength the wall's own.
GeneralSection withRandomLayers(Random& r, GeneralSection s) {
  const int n = 2 + r.below(3);
  double bottom = s.height;
  for (int i = 0; i < n; ++i) {
    bottom = i + 1 == n ? 0.0 : bottom * r.uniform(0.3, 0.9);
    const double gamma = r.uniform(14, 22);
    s.layers.push_back({bottom, gamma, s.hasWater ? r.uniform(std::max(gamma, 10.0), 24) : gamma,
                        s.phiDeg, s.cohesion, s.adhesion, s.deltaDeg});
  }
  return s;
}

// The wedge weighed band by band: the scan's reference weighs each band
// between the layers' bottoms and the table as a difference of two
// integrals, the engine by a clip walk below each level.
TEST(ThrustDifferentialTest, RandomLayeredWallsAgreeWithTheScan) {
  Random r(kSeed + 1);
  int failures = 0;
  constexpr int kLayeredWalls = 150;
  for (int i = 0; i < kLayeredWalls; ++i) {
    const GeneralSection s = withRandomLayers(r, randomWall(r));
    const testing::AssertionResult agrees = agreesWithScan(s);
    if (agrees) continue;
    if (++failures <= kFailuresShown) {
      ADD_FAILURE() << "seed " << kSeed + 1 << ", wall " << i << ": " << agrees.message() << "\n"
                    << reference::describe(s);
    }
  }
  EXPECT_EQ(failures, 0) << "of " << kLayeredWalls << " walls";
}

// Every layer the wall's own soil: the layers' parts telescope to the one
// soil's thrust and moment (polyline ground, loads, water, kh, cohesion;
// active and passive).
TEST(ThrustDifferentialTest, EqualLayersAreTheWallsOwnSoil) {
  Random r(kSeed + 2);
  constexpr int kEqualWalls = 24;
  constexpr double kIdentity = 1e-12;
  for (int i = 0; i < kEqualWalls; ++i) {
    GeneralSection one = randomWall(r);
    // Every third wall passive: the least plane, layer by layer.
    if (i % 3 == 2) {
      one.pressure = EarthPressure::kPassive;
      one.crack = CrackRule::kNone;
    }
    GeneralSection layered = withRandomLayers(r, one);
    for (SoilLayer& l : layered.layers) {
      l.gamma = one.gamma;
      l.gammaSat = one.hasWater ? one.water.gammaSat : one.gamma;
    }
    const WallSolution a = solveWall(one, nullptr), b = solveWall(layered, nullptr);
    const std::string where = "wall " + std::to_string(i) + "\n" + reference::describe(one);
    ASSERT_EQ(a.unbounded, b.unbounded) << where;
    if (a.unbounded) continue;
    // Some top of the back has no finite thrust (a passive heel above
    // ground that falls away): neither has a line of action.
    if (!a.noLineOfAction && std::isnan(a.ybar)) {
      EXPECT_TRUE(std::isnan(b.ybar)) << where;
      continue;
    }
    // The log spiral is of one soil: where it governs, only the planes compare.
    if (a.logSpiralGoverns) {
      EXPECT_NEAR(b.P, a.Pplanar, kIdentity * a.Pplanar) << where;
      continue;
    }
    const double scale = std::max(std::fabs(a.PAH), 0.5 * one.gamma * one.height * one.height);
    EXPECT_NEAR(b.P, a.P, kIdentity * scale) << where;
    EXPECT_NEAR(b.PAH, a.PAH, kIdentity * scale) << where;
    EXPECT_NEAR(b.PAV, a.PAV, kIdentity * scale) << where;
    EXPECT_NEAR(b.Pstatic, a.Pstatic, kIdentity * scale) << where;
    ASSERT_EQ(a.noLineOfAction, b.noLineOfAction) << where;
    // YBAR is integrated over other pieces of the height (each layer's
    // range, its own nodes and switches): each is within its stated
    // accuracy, kYbarTolerance of the height, of the true value, so they
    // agree to twice that, or, where either falls short of it (and says
    // so: ybar-accuracy), to their estimates of their error. The
    // Kronrod-Gauss estimates alone are no bound: on one wall the two
    // differ by 1.4e-11 H with estimates of 1e-12 H.
    if (!a.noLineOfAction) {
      const double ybarTolerance =
          2.0 * kYbarTolerance * one.height + a.ybarError + b.ybarError;
      EXPECT_NEAR(b.ybar, a.ybar, ybarTolerance) << where;
      EXPECT_NEAR(b.MOT, a.MOT, ybarTolerance * std::fabs(a.PAH)) << where;
    }
  }
}

}  // namespace
