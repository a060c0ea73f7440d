/*
 * Times the engine on one section that has ground points, a strip, a line load, water, a Rankine
 * crack and kh 0.1. One benchmark runs only the maximum search, and the other runs the whole
 * solution including YBAR.
 */
#include <benchmark/benchmark.h>

#include "analysis/wall_solution.h"

namespace {

// Two ground points, a strip, a line load, water and a crack.
GeneralSection busyWall() {
  GeneralSection s;
  s.height = 6;
  s.gamma = 18;
  s.phiDeg = 28;
  s.deltaDeg = 15;
  s.cohesion = 5;
  s.crack = CrackRule::kRankine;
  s.ground = {{3, 7.5}, {12, 7.5}};
  s.strips = {{12, INFINITY, 10}};
  s.lines = {{5, 40}};
  s.hasWater = true;
  s.water = {3, 20, 9.81, true};
  s.kh = 0.1;
  return s;
}

void BM_ThrustMaximum(benchmark::State& state) {
  const GeneralSection s = busyWall();
  // The frame is built once outside the loop, so only maximumThrust is timed.
  const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
  for (auto _ : state) {
    ThrustMaximum m = maximumThrust(f, nullptr);
    // Keeps the result alive so the timed call is not optimized away.
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_ThrustMaximum);

void BM_WholeWallWithYbar(benchmark::State& state) {
  const GeneralSection s = busyWall();
  for (auto _ : state) {
    WallSolution w = solveWall(s, nullptr);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_WholeWallWithYbar)->Unit(benchmark::kMicrosecond);

}  // namespace
