/// Making instances of a template of ten objects that refer to each other, fresh and from a pool.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Prefab.h"
#include "engine/scene/ObjectPool.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

constexpr int kParts = 9;

/// A root with nine children, each with a probe that refers to its neighbour and to the root.
std::string Template() {
  std::string children;
  for (int i = 0; i < kParts; ++i) {
    children += fmt::format(
        R"({}{{"name": "Part{}", "components": {{"Probe": {{"peer": "#Part{}", "other": "#.."}}}}}})",
        i ? ", " : "", i, (i + 1) % kParts);
  }
  return fmt::format(R"({{"components": {{"Probe": {{"peer": "#Part0"}}}}, "children": [{}]}})", children);
}

class Bench {
 public:
  Bench() {
    content_.Write("Things/Cluster.json", Template());
    EngineOptions options;
    options.contentRoots.insert(options.contentRoots.begin(), content_.Path());
    options.components.Add<Probe>();
    engine_ = std::make_unique<Engine>(std::move(options));
    cluster = Prefab::Load("Things/Cluster");
  }

  Prefab cluster;

 private:
  TemporaryFolder content_;
  std::unique_ptr<Engine> engine_;
};

void InstantiateAndDestroy(benchmark::State& state) {
  Bench bench;
  for (auto _ : state) {
    Destroy(Instantiate(bench.cluster));
    Engine::Current().Step(1 / 60.f);
  }
}
BENCHMARK(InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

void SpawnAndDespawn(benchmark::State& state) {
  Bench bench;
  const Ref<ObjectPool> pool = SceneObject::Create("Pool")->AddComponent<ObjectPool>();
  for (auto _ : state) {
    pool->Despawn(pool->Spawn(bench.cluster, kZero, kNoRotation));
    Engine::Current().Step(1 / 60.f);
  }
}
BENCHMARK(SpawnAndDespawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevomil
