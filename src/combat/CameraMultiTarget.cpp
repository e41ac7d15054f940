/*
 * Awake stores the angles of an active child camera and listens for the battle's start and stop. A
 * start at 10 seconds with a startDelay of 1 sets framingFrom to 11.
 */
#include "combat/CameraMultiTarget.h"

#include "core/GameEventManager.h"
#include "engine/Time.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"

namespace drevomil {

void CameraMultiTarget::Describe(Schema& schema) {
  schema.Field("startDelay", &CameraMultiTarget::startDelay);
}

void CameraMultiTarget::Awake() {
  // Without an active camera the angles stay zero, but the listeners are still added.
  if (Ref<Camera> camera = Object().GetComponentInChildren<Camera>(Search::Active)) {
    initialAngles = EulerAngles(camera->Object().Rotation());
  }
  GameEventManager::AddEventListener(GameEvents::BattleStart, this, &CameraMultiTarget::OnBattleStart);
  GameEventManager::AddEventListener(GameEvents::BattleStop, this, &CameraMultiTarget::OnBattleStop);
}

void CameraMultiTarget::OnBattleStart() { framingFrom = Time::Now() + startDelay; }

}  // namespace drevomil
