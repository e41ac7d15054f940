/*
 * Drives animations, particles and shader time from the real clock, and fits particles and a
 * canvas to the screen's proportions. The time components collect their targets in Start and push
 * real time into them each frame. The fitting components compare width divided by height with a
 * reference: particles are scaled once, while the canvas is adjusted whenever the screen size
 * changes.
 */
#include "ui/common/TimeScaleEffects.h"

#include "core/Extensions.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Schema.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace drevomil {

namespace {

/// Particles advance by themselves in scaled time; the rest of the frame's real time is added by hand, so
/// that they run in real time at any time scale.
void AdvanceInRealTime(ParticleSystem& particles) {
  // With a real step of 0.02 s at time scale 0.25, the particles advance 0.005 s by themselves and
  // 0.015 s is added here. At scale 0 the whole 0.02 s is added.
  const float missing = Time::RealDelta() - Time::Delta();
  if (missing > 0) particles.Simulate(missing);
}

}  // namespace

void IgnoreTimeScale::Describe(Schema& /*schema*/) {}

void IgnoreTimeScale::Start() {
  // Gathered once, so effects added below the object later are not driven. Entries may also die
  // later, hence the null checks in LateUpdate.
  animationList = Object().GetComponentsInChildren<Animation>();
  animatorList = Object().GetComponentsInChildren<Animator>();
  particleSystemList = Object().GetComponentsInChildren<ParticleSystem>();
}

void IgnoreTimeScale::LateUpdate() {
  progressTime += Time::RealDelta();
  for (const Ref<Animation>& animation : animationList) {
    // Sampled at the total time since enabling, not by a step, so enabling the object again starts
    // the clip from its beginning.
    if (animation) animation->SampleAt(progressTime);
  }
  for (const Ref<Animator>& animator : animatorList) {
    if (animator) animator->realTime = true;
  }
  for (const Ref<ParticleSystem>& particles : particleSystemList) {
    if (particles) AdvanceInRealTime(*particles);
  }
}

void IgnoreTimeScaleOnlyOne::Describe(Schema& /*schema*/) {}

void IgnoreTimeScaleOnlyOne::Start() {
  currentAnimation = GetComponent<Animation>();
  currentAnimator = GetComponent<Animator>();
  currentParticleSystem = GetComponent<ParticleSystem>();
}

void IgnoreTimeScaleOnlyOne::Update() {
  progressTime += Time::RealDelta();
  if (currentAnimation) currentAnimation->SampleAt(progressTime);
  if (currentAnimator) currentAnimator->realTime = true;
  if (currentParticleSystem) AdvanceInRealTime(*currentParticleSystem);
}

void IgnoreTimeScaleImage::Describe(Schema& schema) { schema.Field("images", &IgnoreTimeScaleImage::images); }

void IgnoreTimeScaleImage::Update() {
  for (const Ref<Image>& image : images) {
    // The value goes to the image's own properties, not to the material.
    if (image && image->material) image->properties.SetFloat("_UnscaleTime", Time::RealNow());
  }
}

void UIParticleScale::Describe(Schema& schema) {
  schema.Field("designWidth", &UIParticleScale::designWidth)
      .Field("designHeight", &UIParticleScale::designHeight);
}

void UIParticleScale::Awake() {
  for (const Ref<ParticleSystem>& particles : Object().GetComponentsInChildren<ParticleSystem>(Search::All)) {
    const Ref<SceneObject> object(&particles->Object());
    // The scale is recorded before Start changes it, so that the factor is applied to the authored
    // value.
    scaleDatas.push_back({object, object->LocalScale()});
  }
}

void UIParticleScale::Start() {
  const float design = designWidth / designHeight;
  // Without the casts, whole-number division would turn 1080 / 1920 into 0.
  const float screen = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  for (const ScaleData& data : scaleDatas) {
    if (!data.transform) continue;
    // On 1080 x 2400 the ratio is 0.45 against a design of 0.5625, so the scale is multiplied by
    // 0.8. Wider screens keep the original scale.
    data.transform->SetLocalScale(screen < design ? data.beginScale * (screen / design) : data.beginScale);
  }
}

void UIScaler::Describe(Schema& /*schema*/) {}

void UIScaler::Awake() {
  scaler = GetComponent<Canvas>();
  // Must be read before Apply, which compares against it.
  if (scaler) standard = scaler->referenceSize;
  Apply();
}

void UIScaler::Update() {
  const Vector2 now(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  if (!Extensions::Approximately(now.x, device.x) || !Extensions::Approximately(now.y, device.y)) Apply();
}

void UIScaler::Apply() {
  // Recorded even without a canvas; otherwise Update would see a change in every frame.
  device = Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // Against 1080 x 1920, a 1536 x 2048 screen (0.75 over 0.5625) gets 1, and 1080 x 2400 (0.45)
  // gets 0. Equal shapes also get 0.
  if (scaler) scaler->match = device.x / device.y > standard.x / standard.y ? 1.f : 0.f;
}

}  // namespace drevomil
