/// A frame of many objects that each play a looping clip on themselves and a child.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

namespace drevomil {
namespace {

Asset<AnimationClip> Bobbing() {
  auto clip = std::make_shared<AnimationClip>();
  clip->loop = true;
  clip->length = 1;
  AnimationTrack& body = clip->tracks.emplace_back();
  body.position = {{0, {0, 0, 0}}, {0.5f, {0, 0.3f, 0}, Ease::OutQuad}, {1, {0, 0, 0}, Ease::InQuad}};
  body.scale = {{0, Vector3(1)}, {0.5f, {1.1f, 0.9f, 1}}, {1, Vector3(1)}};
  AnimationTrack& lid = clip->tracks.emplace_back();
  lid.path = "Lid";
  lid.rotation = {{0, {0, 0, 0}}, {1, {0, 360, 0}}};
  return clip;
}

void AnimateObjects(benchmark::State& state) {
  Engine engine(EngineOptions{});
  const Asset<AnimationClip> clip = Bobbing();
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Box");
    SceneObject::Create("Lid", object);
    const Ref<Animation> animation = object->AddComponent<Animation>();
    animation->clips = {{"bob", clip}};
    animation->Play();
    // Spread them over the clip, as a crowd would be.
    animation->SampleAt(static_cast<float>(i % 60) / 60);
  }
  for (auto _ : state) engine.Step(1 / 60.f);
}
BENCHMARK(AnimateObjects)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drevomil
