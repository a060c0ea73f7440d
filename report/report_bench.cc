// Formatting cost of the lines written per trial and per problem. The sink
// only keeps the records from being optimised away, so the figures are the
// layout alone.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "report/field_editing.h"
#include "report/fixed_field.h"
#include "report/layouts.h"

namespace {

class DiscardSink final : public RecordSink {
 public:
  void writeRecord(std::string_view record) override {
    benchmark::DoNotOptimize(record.data());
    bytes += record.size();
  }
  std::size_t bytes = 0;
};

void BM_IterationLine(benchmark::State& state) {
  DiscardSink sink;
  double THETA = 10.0;
  for (auto _ : state) {
    writeIterationLine(sink, nullptr, THETA, 19.699717, 54.671634, 0.36032, 32.177338);
    THETA += 1e-7;  // vary the digits from call to call
  }
  benchmark::DoNotOptimize(sink.bytes);
}
BENCHMARK(BM_IterationLine);

// Laid out once, handed to both channels.
void BM_IterationLineTwoSinks(benchmark::State& state) {
  DiscardSink console, report;
  double THETA = 10.0;
  for (auto _ : state) {
    writeIterationLine(console, &report, THETA, 19.699717, 54.671634, 0.36032, 32.177338);
    THETA += 1e-7;
  }
  benchmark::DoNotOptimize(console.bytes + report.bytes);
}
BENCHMARK(BM_IterationLineTwoSinks);

void BM_ResultBlock(benchmark::State& state) {
  DiscardSink sink;
  WedgeResult r{24.45, 30.5563, 30.5807, 12.4664, 9.9262, 91.4203, 2.1816, 19.2945, 0.9992};
  for (auto _ : state) {
    writeResultBlock(sink, nullptr, r);
    r.THETA += 1e-7;
  }
  benchmark::DoNotOptimize(sink.bytes);
}
BENCHMARK(BM_ResultBlock);

// One Fixed 9.4 field: its width and decimals known at compile time, as the
// layouts render it; at run time; and by the general-purpose printf path.
void BM_FixedFieldCompiled(benchmark::State& state) {
  char field[9];
  double v = 24.450000000000014;
  for (auto _ : state) {
    renderFixedField<9, 4>(v, field);
    benchmark::DoNotOptimize(field);
    v += 1e-7;
  }
}
BENCHMARK(BM_FixedFieldCompiled);

void BM_FixedField(benchmark::State& state) {
  char field[9];
  double v = 24.450000000000014;
  for (auto _ : state) {
    renderFixed(v, 9, 4, field);
    benchmark::DoNotOptimize(field);
    v += 1e-7;
  }
}
BENCHMARK(BM_FixedField);

void BM_SnprintfField(benchmark::State& state) {
  char field[16];
  double v = 24.450000000000014;
  for (auto _ : state) {
    std::snprintf(field, sizeof field, "%9.4f", v);
    benchmark::DoNotOptimize(field);
    v += 1e-7;
  }
}
BENCHMARK(BM_SnprintfField);

}  // namespace
