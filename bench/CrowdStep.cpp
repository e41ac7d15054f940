/// One step, scheduled and collected, of a crowd that presses on one point.
#include <benchmark/benchmark.h>

#include "support/engine/PressingCrowd.h"

namespace drevomil {
namespace {

/// Five seconds of play, in which the crowd closes up and settles. A fixed number keeps runs comparable.
constexpr int kSteps = 300;

void Measure(benchmark::State& state, int threads) {
  JobPool jobs(threads);
  PressingCrowd scene(jobs, static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Step();
  state.counters["spacing"] = scene.MeanSpacing();
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(500)->Arg(2000)->Iterations(kSteps);
  benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void CrowdStep(benchmark::State& state) { Measure(state, 0); }
BENCHMARK(CrowdStep)->Apply(Configure);

void CrowdStepOnOneThread(benchmark::State& state) { Measure(state, 1); }
BENCHMARK(CrowdStepOnOneThread)->Apply(Configure);

}  // namespace
}  // namespace drevomil
