/// One frame of the batch loop with a battle's worth of objects, some of which go back to a pool and come out
/// again each frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/batch/BatchBehaviour.h"
#include "engine/Engine.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class Mover : public BatchBehaviour {
 public:
  void OnUpdate() override { distance += 1; }
  void OnLateUpdate() override { distance -= 0.5f; }

  float distance = 0;

 protected:
  void OnEnable() override { Register<Mover>(); }
  void OnDisable() override { UnRegister(); }
};

/// One in this many objects is despawned and spawned again in each frame.
constexpr int kChurnEvery = 10;

void BatchStep(benchmark::State& state) {
  Engine engine(EngineOptions{.seed = 1, .threads = 1});
  FakeCorePort port;
  CorePort.Connect(port);
  std::vector<Ref<Mover>> movers;
  for (int i = 0; i < state.range(0); ++i)
    movers.push_back(SceneObject::Create("Mover")->AddComponent<Mover>());
  int frame = 0;
  for (auto _ : state) {
    for (std::size_t i = frame++ % kChurnEvery; i < movers.size(); i += kChurnEvery) {
      movers[i]->Object().SetActive(false);
      movers[i]->Object().SetActive(true);
    }
    engine.Step(1 / 60.f);
  }
  benchmark::DoNotOptimize(movers.front()->distance);
}
BENCHMARK(BatchStep)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevomil
