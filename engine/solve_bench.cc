#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/wall_solution.h"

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
  s.loads[kStripLoad] = {{12, INFINITY, 10}};
  s.loads[kLineLoad] = {{5, 40}};
  s.hasWater = true;
  s.water = {3, 20, 9.81, true};
  s.kh = 0.1;
  return s;
}

// The busy wall on a surveyed ground of k points over 30 m: a gentle
// swell with a little scatter, as a levelled profile reads.
GeneralSection surveyedWall(int k) {
  GeneralSection s = busyWall();
  s.ground.clear();
  unsigned seed = 12345;
  for (int i = 0; i < k; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double scatter = static_cast<double>((seed >> 16) % 1000) / 1000.0 - 0.5;
    const double x = 0.5 + 30.0 * i / k;
    s.ground.push_back({x, 7.0 + 0.8 * std::sin(0.4 * x) + 0.02 * scatter});
  }
  return s;
}

// The busy wall with k overlapping strips of 2 to 5 m across 30 m.
GeneralSection stripWall(int k) {
  GeneralSection s = busyWall();
  s.loads[kStripLoad].clear();
  for (int i = 0; i < k; ++i) {
    const double from = 0.5 + 30.0 * i / k;
    s.loads[kStripLoad].push_back({from, from + 2.0 + 0.5 * (i % 7), 5.0 + i % 5});
  }
  return s;
}

// The busy wall with k line loads across 30 m.
GeneralSection lineWall(int k) {
  GeneralSection s = busyWall();
  s.loads[kLineLoad].clear();
  for (int i = 0; i < k; ++i) s.loads[kLineLoad].push_back({0.5 + 30.0 * i / k, 2.0 + i % 3});
  return s;
}

void BM_ThrustMaximum(benchmark::State& state) {
  const GeneralSection s = busyWall();
  const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
  for (auto _ : state) {
    ThrustMaximum m = maximumThrust(f, nullptr);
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

// One maximum and one whole wall (with YBAR) against the number k of
// ground points, strips or line loads.
template <GeneralSection (*make)(int)>
void BM_MaximumOf(benchmark::State& state) {
  const GeneralSection s = make(static_cast<int>(state.range(0)));
  const WedgeFrame f = makeWedgeFrame(s, s.height, sectionCrackDepth(s));
  for (auto _ : state) {
    ThrustMaximum m = maximumThrust(f, nullptr);
    benchmark::DoNotOptimize(m);
  }
}

template <GeneralSection (*make)(int)>
void BM_WallOf(benchmark::State& state) {
  const GeneralSection s = make(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    WallSolution w = solveWall(s, nullptr);
    benchmark::DoNotOptimize(w);
  }
}

#define PAWEDGE_SCALING(fn, make) \
  BENCHMARK(fn<make>)->Unit(benchmark::kMillisecond)->RangeMultiplier(10)->Range(10, 10000)

PAWEDGE_SCALING(BM_MaximumOf, surveyedWall);
PAWEDGE_SCALING(BM_MaximumOf, stripWall);
PAWEDGE_SCALING(BM_MaximumOf, lineWall);
PAWEDGE_SCALING(BM_WallOf, surveyedWall);
PAWEDGE_SCALING(BM_WallOf, stripWall);
PAWEDGE_SCALING(BM_WallOf, lineWall);

}  // namespace
