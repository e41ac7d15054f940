/// A frame of the job stress scene: 2,025 figures moved by a parallel job, with one to four threads.
#include <benchmark/benchmark.h>

#include "battle/tools/BattleToolsComponents.h"
#include "devtools/DevtoolsComponents.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace drevomil {
namespace {

void JobStressFrame(benchmark::State& state) {
  EngineOptions options;
  options.threads = static_cast<int>(state.range(0));
  RegisterBattleToolsComponents(options.components);
  RegisterDevtoolsComponents(options.components);
  Engine engine(std::move(options));
  Scenes::LoadNow("JobStress");
  engine.Step(1 / 60.f);
  for (auto _ : state) engine.Step(1 / 60.f);
  state.counters["objects"] = Scenes::ObjectCount();
}
BENCHMARK(JobStressFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
