/// One whole battle frame, up to but without the GL calls, with the menus and the battle display over it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BattleScene.h"

namespace drevomil {
namespace {

void BattleFrame(benchmark::State& state) {
  BattleScene scene;
  scene.Open(static_cast<int>(state.range(0)));
  FrameTimes times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.Frame();
    times.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (!scene.Running()) state.SkipWithError("the battle stopped during the measurement");
  state.counters["enemies"] = scene.Enemies();
  state.counters["bullets"] = scene.Bullets();
  state.counters["medianMs"] = times.Median();
  state.counters["slowestMs"] = times.SlowestInAHundred();
  state.counters["slowestToMedian"] = times.SlowestInAHundred() / times.Median();
  scene.Close();
}
BENCHMARK(BattleFrame)->Arg(500)->Arg(2000)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
