// The engine's critical trial against the force polygon: every force on
// the wedge, worked out by the reference from the section and the exit the
// engine found (nothing else of the engine's is used but P), must close
// with the plane's reaction. The projected equation the engine solves
// cannot check itself this way: a term with the wrong sign, factor or
// direction in it leaves a misfit here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/reference_trial_test_support.h"
#include "engine/test_section.h"
#include "engine/thrust_maximum.h"

namespace {

// What is left over, relative to the largest force, once the polygon is
// closed with the engine's P: rounding only.
constexpr double kClosure = 1e-12;

GeneralSection base(double H, double phi, double delta) { return baseSection(H, phi, delta); }

struct Wall {
  const char* name;
  GeneralSection s;
  std::vector<std::string> acting;    // forces that must act on the critical wedge
  bool wet = false;                   // the water table cuts the critical wedge
  std::vector<std::string> silent{};  // forces that must not act on it
};

std::vector<Wall> walls() {
  std::vector<Wall> t;
  GeneralSection s = base(6, 32, 20);
  s.batterDeg = -10;  // T at x = 1.06
  s.ground = {{2, 7}, {6, 7}, {10, 9}};
  t.push_back({"ground of several points, the back leaning into the soil", s, {"weight"}});

  s = base(8, 32, 20);
  s.batterDeg = 12;  // T at x = -1.70
  s.ground = {{-1, 9}, {4, 9.5}};
  s.kh = 0.15;
  s.kv = 0.1;
  t.push_back({"overhanging back, kh toward the wall, kv upward", s, {"weight"}});

  s = base(6, 30, 15);
  s.ground = {{3, 7}, {9, 7}};
  s.kh = -0.08;
  s.kv = -0.12;
  t.push_back({"kh away from the wall, kv downward", s, {"weight"}});

  s = base(6, 30, 10);
  s.batterDeg = 8;
  s.hasWater = true;
  s.water = {3, 20.5, 9.81, false};
  t.push_back({"weight above and below the table, water on a battered back",
               s,
               {"weight", "pore force", "water on the back"},
               true});

  s = base(6, 25, 0);
  s.cohesion = 8;
  s.crack = CrackRule::kRankine;
  s.hasWater = true;
  s.water = {2, 20, 9.81, true};
  t.push_back({"cohesion with a Rankine crack, filled with water",
               s,
               {"cohesion", "water in the crack", "pore force", "water on the back"},
               true});

  s = base(6, 28, 14);
  s.cohesion = 6;
  s.adhesion = 8;
  s.crack = CrackRule::kDepth;
  s.crackDepth = 1.2;
  t.push_back({"cohesion and adhesion below a given crack", s, {"cohesion", "adhesion"}});

  s = base(6, 30, 15);
  s.kh = 0.12;
  s.kv = 0.05;
  s.surcharge = 8;
  s.loads[kStripLoad] = {{1, 3, 20}};
  s.loads[kLineLoad] = {{1.5, 30}};
  t.push_back({"surcharge, strip and line load", s, {"surface loads"}});
  s.loadInertia = true;
  t.push_back({"surcharge, strip and line load with load_inertia", s, {"surface loads"}});

  // The critical plane runs through the point under the load.
  s = base(6, 30, 0);
  s.loads[kLineLoad] = {{1.5, 200}};
  t.push_back({"a heavy line load close to the wall", s, {"surface loads"}});

  // Only the part from T on carries load onto the wedge.
  s = base(6, 30, 15);
  s.batterDeg = -10;
  s.loads[kStripLoad] = {{-2, 0.5, 30}, {0, 4, 20}};
  t.push_back({"a strip in front of the back and one straddling T", s, {"surface loads"}});
  s.loads[kStripLoad].clear();
  s.loads[kTrapezoidLoad] = {{-2, 3, 5, 45}, {3, 8, 40, 0}};
  t.push_back({"a trapezoid straddling T and one falling beyond", s, {"surface loads"}});

  // Under kh the critical plane lies below PHI + OMEGA, where the wedge
  // does not move up the back: no adhesion.
  s = base(6, 30, 15);
  s.kh = 0.4;
  s.adhesion = 15;
  t.push_back({"adhesion, the critical plane flatter than PHI + OMEGA",
               s,
               {"weight"},
               false,
               {"adhesion"}});
  return t;
}

TEST(ForceClosureTest, TheCriticalWedgeIsInEquilibrium) {
  for (const Wall& wall : walls()) {
    SCOPED_TRACE(wall.name);
    const ThrustMaximum m =
        maximumThrust(makeWedgeFrame(wall.s, wall.s.height, sectionCrackDepth(wall.s)), nullptr);
    ASSERT_FALSE(m.unbounded);
    ASSERT_TRUE(std::isfinite(m.P));
    const reference::Wall w = reference::readWall(wall.s);
    const reference::Vec exit{m.forces.exit.x, m.forces.exit.y};
    // A line load right under the exit is on the wedge in the limit from
    // flatter planes and off it in the limit from steeper ones; both are
    // trials of this exit (the walls here have no jump of the exit at a
    // load), and the critical one is the larger.
    const bool loadUnderExit = std::any_of(wall.s.loads[kLineLoad].begin(), wall.s.loads[kLineLoad].end(),
                                           [&](const LoadValues& l) { return l[LineKind::kX] == exit.x; });
    reference::Trial trial = reference::trialThrough(w, exit, true);
    if (loadUnderExit) {
      const reference::Trial off = reference::trialThrough(w, exit, false);
      if (off.P > trial.P) trial = off;
    }
    const double misfit = reference::closeWith(w, trial, m.P).misfit;
    EXPECT_LE(misfit, kClosure) << "P " << m.P << " at " << m.rhoDeg << " degrees, exit (" << exit.x
                                << ", " << exit.y << "); the reference's P through "
                                << "that exit is " << trial.P;
    // The case covers what it says it does.
    for (const reference::Force& f : trial.forces) {
      const bool acts = f.f.x != 0.0 || f.f.y != 0.0;
      if (std::find(wall.acting.begin(), wall.acting.end(), f.name) != wall.acting.end()) {
        EXPECT_TRUE(acts) << f.name << " does not act";
      }
      if (std::find(wall.silent.begin(), wall.silent.end(), f.name) != wall.silent.end()) {
        EXPECT_FALSE(acts) << f.name << " acts";
      }
    }
    if (wall.wet) {
      EXPECT_GT(trial.areaBelowWater, 0.0);
      EXPECT_LT(trial.areaBelowWater, trial.area);
    }
  }
}

// The engine's own list of forces on the critical wedge, force by force,
// against the reference's for the same exit: a force with the wrong sign,
// size or direction, or a resisting force counted where it would push,
// shows here by name even where the balance happens to close.
TEST(ForceClosureTest, EveryForceAsTheReferenceHasIt) {
  for (const Wall& wall : walls()) {
    SCOPED_TRACE(wall.name);
    const ThrustMaximum m =
        maximumThrust(makeWedgeFrame(wall.s, wall.s.height, sectionCrackDepth(wall.s)), nullptr);
    ASSERT_TRUE(std::isfinite(m.P));
    const reference::Wall w = reference::readWall(wall.s);
    const reference::Vec exit{m.forces.exit.x, m.forces.exit.y};
    // The side of a load under the exit that the engine took: its Q.
    reference::Trial trial = reference::trialThrough(w, exit, true);
    if (trial.Q != m.forces.Q) trial = reference::trialThrough(w, exit, false);
    double size = 0.0;
    for (const reference::Force& f : trial.forces) size += std::fabs(f.f.x) + std::fabs(f.f.y);
    ASSERT_EQ(trial.forces.size(), kForceKinds);
    for (std::size_t i = 0; i < kForceKinds; ++i) {
      const reference::Force& expected = trial.forces[i];
      ASSERT_STREQ(kForceKindInfo[i].name, expected.name);
      const PlanePoint<double>& F = m.forces.list.f[i];
      EXPECT_NEAR(F.x, expected.f.x, kClosure * size) << expected.name;
      EXPECT_NEAR(F.y, expected.f.y, kClosure * size) << expected.name;
    }
  }
}

}  // namespace
