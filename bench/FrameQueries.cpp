/// One frame's physics questions in a battle: a crowd of moving actors, the bullets that sweep through it,
/// the weapons that look for targets around the hero, and a batch of knock-back rays.
#include <benchmark/benchmark.h>

#include <array>
#include <optional>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace drevomil {
namespace {

constexpr int kBullets = 200;
constexpr int kTargetQueries = 20;
constexpr int kKnockbackRays = 200;
constexpr int kFrames = 300;

class Battle {
 public:
  explicit Battle(int actors) : random_(5) {
    engine_.emplace(EngineOptions{.seed = 1});
    // Actors stand about two units apart, as a settled crowd does.
    extent_ = std::sqrt(static_cast<float>(actors)) + 1;
    const int character = LayerTable::NameToLayer("Character");
    for (int i = 0; i < actors; ++i) {
      const Ref<SceneObject> actor = SceneObject::Create("Actor");
      actor->SetLayer(character);
      actor->SetPosition({random_.Range(-extent_, extent_), 1, random_.Range(-extent_, extent_)});
      actor->AddComponent<CapsuleCollider>();
      actors_.push_back(actor);
    }
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetLayer(LayerTable::NameToLayer("Ground"));
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({300, 1, 300});
    commands_.resize(kKnockbackRays);
    results_.resize(kKnockbackRays);
  }

  /// Every actor steps, then the frame's questions are asked.
  int Frame(bool moving = true) {
    for (const Ref<SceneObject>& actor : actors_) {
      if (!moving) break;
      const Vector2 step = random_.InsideUnitCircle() * 0.05f;
      actor->Translate({step.x, 0, step.y});
    }
    int found = 0;
    const LayerMask targets = MaskOf(LayerTable::NameToLayer("Character"));
    for (int i = 0; i < kBullets; ++i) {
      const Vector3 origin = Point();
      const Vector3 direction{random_.Range(-1.f, 1.f), 0, random_.Range(-1.f, 1.f)};
      found += Physics::SphereCastAll(origin, 0.3f, direction, 0.5f, hits_, targets, Triggers::Ignore);
    }
    for (int i = 0; i < kTargetQueries; ++i) {
      found += Physics::OverlapSphere(Point(), 8, colliders_, targets, Triggers::Ignore);
    }
    for (RaycastCommand& command : commands_) {
      command = {Point(), {random_.Range(-1.f, 1.f), 0, random_.Range(-1.f, 1.f)}, 0.2f, targets};
    }
    Physics::RaycastBatch(commands_, results_);
    found += static_cast<bool>(Physics::SphereCast({0, 0.55f, 0}, 0.5f, kRight, 0.1f));
    return found;
  }

 private:
  Vector3 Point() { return {random_.Range(-extent_, extent_), 1, random_.Range(-extent_, extent_)}; }

  std::optional<Engine> engine_;
  RandomGenerator random_;
  float extent_;
  std::vector<Ref<SceneObject>> actors_;
  std::array<RaycastHit, 1024> hits_;
  std::array<Ref<Collider>, 512> colliders_;
  std::vector<RaycastCommand> commands_;
  std::vector<RaycastHit> results_;
};

void Measure(benchmark::State& state, bool moving) {
  Battle battle(static_cast<int>(state.range(0)));
  int found = 0;
  for (auto _ : state) found += battle.Frame(moving);
  benchmark::DoNotOptimize(found);
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(500)->Arg(2000)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void FrameQueries(benchmark::State& state) { Measure(state, true); }
BENCHMARK(FrameQueries)->Apply(Configure);

/// The same questions in a crowd that stands still: what the queries cost without keeping the grid up.
void FrameQueriesStanding(benchmark::State& state) { Measure(state, false); }
BENCHMARK(FrameQueriesStanding)->Apply(Configure);

}  // namespace
}  // namespace drevomil
