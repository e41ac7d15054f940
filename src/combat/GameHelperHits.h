/// What the hit helpers of the battle tell about a body and an object.
#pragma once

namespace drevomil {

class SceneObject;
struct TroopInfo;

enum class TroopPowerType { None, Light, Middle, Heavy };

namespace GameHelper {

/// How hard a body strikes, from its kind of arms.
TroopPowerType GetTroopPowerType(const TroopInfo& info);
/// Actors on the character layer, and the barrels that burst.
bool IsDamageable(const SceneObject& object);

}  // namespace GameHelper
}  // namespace drevomil
