/*
 * Copies the world's battle camera angles to the object, which keeps its rotation while no world
 * exists.
 */
#include "combat/FaceToBattleCamera.h"

#include "battle/GameWorld.h"

namespace drevomil {

void FaceToBattleCamera::OnLateUpdate() {
  if (Ref<GameWorld> world = GameWorld::Instance()) Object().SetRotation(Euler(world->BattleEulerAngles));
}

}  // namespace drevomil
