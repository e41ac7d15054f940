#include "combat/GameHelperHits.h"

#include "core/Layers.h"
#include "data/records/TroopInfo.h"
#include "engine/scene/SceneObject.h"

namespace drevomil::GameHelper {

TroopPowerType GetTroopPowerType(const TroopInfo& info) {
  switch (info.Type) {
    case TroopMasterType::Pistol:
    case TroopMasterType::SubmachineGun:
      return TroopPowerType::Light;
    case TroopMasterType::Rifle:
    case TroopMasterType::Shotgun:
      return TroopPowerType::Middle;
    case TroopMasterType::Sniper:
    case TroopMasterType::RPGLauncher:
    case TroopMasterType::GrenadeLauncher:
      return TroopPowerType::Heavy;
    default:
      return TroopPowerType::None;
  }
}

bool IsDamageable(const SceneObject& object) {
  return object.Layer() == Layers->CharacterLayer || object.Tag() == "GasTank" ||
         object.Tag() == "ExplosiveBarrel";
}

}  // namespace drevomil::GameHelper
