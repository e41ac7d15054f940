/// A frame of a late battle drawn off screen at the phone's size: how many draw calls it takes, and how long.
#include <benchmark/benchmark.h>

#include "BattleScene.h"
#include "engine/render/Graphics.h"

namespace drevomil {
namespace {

void LateBattleDraw(benchmark::State& state) {
  BattleScene scene;
  scene.Open(static_cast<int>(state.range(0)), true);
  for (auto _ : state) scene.Frame();
  const FrameStats stats = Graphics::LastStats();
  state.counters["drawCalls"] = stats.worldDrawCalls + stats.overlayDrawCalls;
  state.counters["worldDrawCalls"] = stats.worldDrawCalls;
  state.counters["overlayDrawCalls"] = stats.overlayDrawCalls;
  state.counters["visible"] = stats.visibleRenderers;
  if (!scene.Running()) state.SkipWithError("the battle stopped during the measurement");
  state.counters["enemies"] = scene.Enemies();
  scene.Close();
}
// The CPU column counts every thread of the process, the device's filling threads too.
BENCHMARK(LateBattleDraw)
    ->Arg(500)
    ->Iterations(60)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
