/// One physics step of pieces thrown about among standing scenery: what the simulation costs, which should
/// follow the moving bodies and not the colliders that stand still.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/LayerTable.h"

namespace drevomil {
namespace {

constexpr int kSteps = 300;

class Scrapyard {
 public:
  Scrapyard(int pieces, int posts) : random_(9) {
    engine_.emplace(EngineOptions{.seed = 1});
    const int objects = LayerTable::NameToLayer("Objects");
    const Ref<SceneObject> ground = SceneObject::Create("Ground");
    ground->SetLayer(LayerTable::NameToLayer("Ground"));
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
    for (int i = 0; i < posts; ++i) {
      const Ref<SceneObject> post = SceneObject::Create("Post");
      post->SetLayer(LayerTable::NameToLayer("Cover"));
      post->SetPosition({random_.Range(-90.f, 90.f), 1, random_.Range(-90.f, 90.f)});
      post->AddComponent<BoxCollider>()->SetSize({0.5f, 2, 0.5f});
    }
    for (int i = 0; i < pieces; ++i) {
      const Ref<SceneObject> piece = SceneObject::Create("Piece");
      piece->SetLayer(objects);
      piece->SetPosition({random_.Range(-20.f, 20.f), random_.Range(1.f, 6.f), random_.Range(-20.f, 20.f)});
      piece->AddComponent<SphereCollider>()->SetRadius(0.3f);
      pieces_.push_back(piece->AddComponent<Rigidbody>());
    }
  }

  /// Throws every piece up again now and then, so that they do not all fall asleep.
  void Step() {
    if (++steps_ % 100 == 1) {
      for (const Ref<Rigidbody>& piece : pieces_) {
        piece->AddForce(Vector3(random_.Range(-2.f, 2.f), 4, random_.Range(-2.f, 2.f)),
                        ForceMode::VelocityChange);
      }
    }
    engine_->Step(Time::kFixedStep);
  }

 private:
  std::optional<Engine> engine_;
  RandomGenerator random_;
  std::vector<Ref<Rigidbody>> pieces_;
  int steps_ = 0;
};

void PhysicsStep(benchmark::State& state) {
  Scrapyard yard(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) yard.Step();
}
/// Pieces, then standing posts.
BENCHMARK(PhysicsStep)
    ->Args({50, 2000})
    ->Args({200, 0})
    ->Args({200, 2000})
    ->Iterations(kSteps)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
