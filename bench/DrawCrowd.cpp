/// A frame of a battle at its busiest: a crowd of painted figures of several kinds, each walking on its
/// shadow over a tiled ground, drawn in software at the phone's size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CutoutRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace drevomil {
namespace {

constexpr Vector2Int kPhone{540, 960};
constexpr float kFrameSeconds = 1 / 60.f;

struct Kind {
  const char* sprite;
  const char* style;
  float height;
};
constexpr Kind kKinds[] = {
    {"Art/Figures/Skeleton", "Meshes/Walk", 2.0f}, {"Art/Figures/Toad", "Meshes/Hop", 1.6f},
    {"Art/Figures/Wolf", "Meshes/Prowl", 1.8f},    {"Art/Figures/Wisp", "Meshes/Hover", 1.6f},
    {"Art/Figures/Golem", "Meshes/Stomp", 2.4f},   {"Art/Figures/Jiangshi", "Meshes/Hop", 2.0f},
    {"Art/Figures/Bat", "Meshes/Hover", 1.5f},     {"Art/Figures/Scorpion", "Meshes/Prowl", 1.7f},
};

/// Framed as the battle is: 15 units above the hero and 7.65 behind, looking at him.
Ref<Camera> AddCamera() {
  const Ref<SceneObject> camera = SceneObject::Create("Camera");
  camera->SetPositionAndRotation({0, 15, -7.65f}, Euler(63, 0, 0));
  const Ref<Camera> lens = camera->AddComponent<Camera>();
  lens->fieldOfView = 60;
  return lens;
}

void AddGround() {
  const Ref<SceneObject> ground = SceneObject::Create("Ground");
  ground->SetLocalScale({64, 1, 64});
  const Ref<MeshRenderer> renderer = ground->AddComponent<MeshRenderer>();
  renderer->mesh = Resources::Load<Mesh>("Meshes/Plane");
  renderer->sprite = Resources::Load<Sprite>("Art/Grounds/Bamboo");
  renderer->material = Resources::Load<Material>("Materials/Ground");
  renderer->tileSize = 8;
  renderer->sortingLayer = SortingLayer::Ground;
}

/// Spread evenly over the screen, standing on the ground, some turned each way.
void AddFigure(const Kind& kind, const Camera& camera, RandomGenerator& random) {
  constexpr float kMargin = 0.04f;
  const Ray ray =
      camera.ViewportPointToRay({random.Range(kMargin, 1 - kMargin), random.Range(kMargin, 1 - kMargin)});
  const Vector3 feet = ray.PointAt(-ray.origin.y / ray.direction.y);
  const Ref<SceneObject> figure = SceneObject::Create(kind.sprite);
  figure->SetPositionAndRotation(feet, Yaw(random.Value() < 0.5f ? 90 : -90));
  const Ref<MeshAnimator> animator = figure->AddComponent<MeshAnimator>();
  animator->animation = Resources::Load<MeshAnimation>(kind.style);
  animator->speed = random.Range(0.8f, 1.2f);
  animator->Play("move");

  const Ref<SceneObject> shadow = SceneObject::Create("Shadow", figure);
  const Ref<SpriteRenderer> flat = shadow->AddComponent<SpriteRenderer>();
  flat->sprite = Resources::Load<Sprite>("Art/Fx/Shadow");
  flat->facing = Facing::Ground;
  flat->size = Vector2(kind.height * 0.75f, kind.height * 0.38f);
  flat->sortingLayer = SortingLayer::Shadows;

  const Ref<SceneObject> body = SceneObject::Create("Body", figure);
  const Ref<CutoutRenderer> cutout = body->AddComponent<CutoutRenderer>();
  cutout->sprite = Resources::Load<Sprite>(kind.sprite);
  cutout->height = kind.height;
}

void AddCrowd(int count) {
  const Ref<Camera> camera = AddCamera();
  AddGround();
  RandomGenerator random(7);
  for (int i = 0; i < count; ++i) AddFigure(kKinds[i % std::size(kKinds)], *camera, random);
}

void Report(benchmark::State& state, const FrameStats& stats) {
  state.counters["drawCalls"] = stats.worldDrawCalls + stats.overlayDrawCalls;
  state.counters["visible"] = stats.visibleRenderers;
  state.counters["triangles"] = stats.triangles;
}

void DrawCrowd(benchmark::State& state) {
  Engine engine(EngineOptions{.screenSize = kPhone, .seed = 1});
  Graphics::StartOffscreen(DrawMode::OnRequest);
  AddCrowd(static_cast<int>(state.range(0)));
  // The first frames rasterise the sprites, which a battle does while it loads.
  for (int i = 0; i < 3; ++i) {
    engine.Step(kFrameSeconds);
    Graphics::Draw();
  }
  Graphics::Finish();
  // To look at the frame that is timed.
  if (const char* folder = std::getenv("DREVOMIL_SHOTS"))
    Graphics::Capture().SavePng(std::string(folder) + "/crowd-" + std::to_string(state.range(0)) + ".png");

  for (auto _ : state) {
    engine.Step(kFrameSeconds);
    Graphics::Draw();
    Graphics::Finish();
  }
  Report(state, Graphics::LastStats());
  Graphics::Stop();
}
// The CPU column counts every thread of the process, the device's filling threads too.
BENCHMARK(DrawCrowd)->Arg(1000)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

/// The part of that frame which is the engine's own: stepping, culling, sorting and building the batches.
void BuildCrowdFrame(benchmark::State& state) {
  Engine engine(EngineOptions{.screenSize = kPhone, .seed = 1});
  AddCrowd(static_cast<int>(state.range(0)));
  engine.Step(kFrameSeconds);
  Graphics::BuildFrame();
  for (auto _ : state) {
    engine.Step(kFrameSeconds);
    Graphics::BuildFrame();
  }
  Report(state, Graphics::LastStats());
}
BENCHMARK(BuildCrowdFrame)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
