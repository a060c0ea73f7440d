/*
 * Times the full wedge search on each example problem, with an observer that sums the failed
 * trials' THETA; the sum and the outcome are kept live so the search cannot be dropped.
 */
#include <benchmark/benchmark.h>

#include "method/search.h"

namespace {

const ProblemInput kExamples[] = {
    {4, 20, 22, 10, 27, 0.12, 30, 26.565, 0.25},
    {4, 40, 22, 60, 52, 0.12, 30, 26.565, 0.25},
    {4, 20, 22, 40, 42, 0.12, 30, 26.565, 0.25},
    {4, 20, 20, 0, 20, 0.12, 30, 0, 0},
    {10, 20, 22, 30, 37, 0.12, 30, 26.565, 0.25},
};

void BM_WedgeSearch(benchmark::State& state) {
  const ProblemInput& in = kExamples[state.range(0)];
  for (auto _ : state) {
    double sink = 0;
    SearchOutcome outcome = runWedgeSearch(
        in, [&](double THETA, double, double, double, double) { sink += THETA; });
    benchmark::DoNotOptimize(sink);
    benchmark::DoNotOptimize(outcome);
  }
}
// Indices 0 to 4, one per entry of kExamples; a new example needs a wider range.
BENCHMARK(BM_WedgeSearch)->DenseRange(0, 4);

}  // namespace
