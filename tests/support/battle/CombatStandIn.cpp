// Until the weapons half is linked, its classes that the battle names do nothing. To be removed once they
// are built.
#include "combat/BulletAgent.h"
#include "combat/BulletManager.h"
#include "combat/Cam_Follow.h"
#include "combat/EffectHandler.h"
#include "engine/assets/Schema.h"

namespace drevomil {

void BulletAgent::Describe(Schema&) {}
void BulletAgent::Init() {}
void BulletAgent::OnInfoChanged() {}
void BulletAgent::Restart() {}
int BulletAgent::OnShieldHanlder(Ref<Agent>) { return kNoEffect; }
void BulletAgent::Awake() {}
void BulletAgent::Start() {}
void BulletAgent::Update() {}
void BulletAgent::OnDestroy() {}
void BulletAgent::Validate() const {}

void EffectHandler::Describe(Schema&) {}
void EffectHandler::Init(Ref<SceneObject> point) {
  if (point) Object().SetParent(point);
}
void EffectHandler::LateUpdate() {}

void BulletManager::Awake() {}
void BulletManager::Start() {}
void BulletManager::Update() {}
void BulletManager::LateUpdate() {}
void BulletManager::OnDestroy() {}

void Cam_Follow::Describe(Schema&) {}
void Cam_Follow::Awake() {}
void Cam_Follow::LateUpdate() {}

}  // namespace drevomil

#include "engine/assets/ComponentRegistry.h"
#include "support/battle/CombatStandIn.h"

namespace drevomil {

void RegisterCombatStandIns(ComponentRegistry& registry) { registry.Add<BulletAgent>(); }

}  // namespace drevomil
