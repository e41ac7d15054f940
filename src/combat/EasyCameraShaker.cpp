/*
 * Shake only sets a flag and a start time, whether it is called directly, as a content operation
 * or through the event. Update then rolls the child camera a little each frame and clears the flag
 * once the duration has passed.
 */
#include "combat/EasyCameraShaker.h"

#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace drevomil {

namespace {

/// Degrees of the largest roll step.
constexpr float kRollStep = 0.2f;

}  // namespace

void EasyCameraShaker::Describe(Schema& schema) {
  schema.Field("ShakeDuration", &EasyCameraShaker::ShakeDuration)
      .Field("ShakeLevel", &EasyCameraShaker::ShakeLevel)
      .Field("ShakeLimit", &EasyCameraShaker::ShakeLimit)
      .Operation("Shake", &EasyCameraShaker::Shake);
}

void EasyCameraShaker::Awake() {
  camera = Object().GetComponentInChildren<Camera>(Search::Active);
  EventDispatcher::AddEventListener(Texts::EventShakeCamera, this, &EasyCameraShaker::Shake);
}

void EasyCameraShaker::Shake() {
  // A call during a running shake restarts its time, so the shake lasts longer rather than
  // stronger.
  isShaking = true;
  shakeEnterTime = Time::Now();
}

void EasyCameraShaker::Update() {
  if (!isShaking) return;
  if (camera) {
    SceneObject& object = camera->Object();
    // The roll's own generator: a shake changes only the picture, never the run.
    static RandomGenerator looks(1);
    // The sign flips each frame, so a step of up to 0.2 degrees one way is followed by one the
    // other way.
    const float roll = looks.Range(0.f, kRollStep) * static_cast<float>(shakeSymbol);
    object.SetLocalRotation(Euler(EulerAngles(object.LocalRotation()) + Vector3(0, 0, roll)));
  }
  shakeSymbol = -shakeSymbol;
  // Tested after the roll, so even a duration of 0 gives one step.
  if (Time::Now() - shakeEnterTime >= ShakeDuration) isShaking = false;
}

}  // namespace drevomil
