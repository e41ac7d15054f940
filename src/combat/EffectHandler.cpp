/*
 * Init hides the effect and starts a tween that waits for the delay, then places the effect at its
 * point and shows it. From then on LateUpdate matters only with Attach set: it copies the point's
 * placement each frame, or despawns the effect once the point is gone or inactive.
 */
#include "combat/EffectHandler.h"

#include <optional>

#include "battle/BattleManager.h"
#include "engine/assets/Schema.h"
#include "engine/scene/Tween.h"

namespace drevomil {

void EffectHandler::Describe(Schema& schema) {
  schema.Field("Delay", &EffectHandler::Delay)
      .Field("EP", &EffectHandler::EP)
      .Field("Life", &EffectHandler::Life)
      .Field("Attach", &EffectHandler::Attach)
      .Field("FaceToCamera", &EffectHandler::FaceToCamera)
      .Field("upwards", &EffectHandler::upwards)
      .Operation("DespawnNow", &EffectHandler::DespawnNow);
}

void EffectHandler::Init(Ref<SceneObject> point) {
  cacheEP = point;
  bound = true;
  Ref<SceneObject> self = &Object();
  self->SetActive(false);
  // A tween runs while its owner is switched off, which a routine cannot.
  Ref<EffectHandler> handler(this);
  Tween::Sequence(self).AppendInterval(Delay).AppendCallback([handler, self] {
    // The delay has passed since these were captured, so both are tested again before use.
    if (!handler || !self) return;
    // A point lost during the delay leaves the effect hidden.
    if (!handler->cacheEP) return;
    handler->Follow(*handler->cacheEP);
    self->SetActive(true);
  });
}

void EffectHandler::Follow(SceneObject& point) {
  Object().SetPosition(point.Position());
  if (!upwards) Object().SetRotation(point.Rotation());
}

void EffectHandler::DespawnNow() { BattleManager::Current().GameFxDespawner(&Object(), 0); }

void EffectHandler::LateUpdate() {
  if (!Attach) return;
  // An attached effect that was never given a point is despawned here too.
  if (!cacheEP || !cacheEP->IsActiveInHierarchy()) return DespawnNow();
  Follow(*cacheEP);
}

}  // namespace drevomil
