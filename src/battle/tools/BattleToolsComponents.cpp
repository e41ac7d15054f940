/*
 * Adds the four scene tools to the registry in a single call; a tool left out of this list is not
 * registered here.
 */
#include "battle/tools/BattleToolsComponents.h"

#include "battle/tools/AddsustainingForce.h"
#include "battle/tools/AnimationController.h"
#include "battle/tools/DynamicLoadingWorld.h"
#include "battle/tools/ScenePointHandler.h"
#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

void RegisterBattleToolsComponents(ComponentRegistry& registry) {
  registry.Add<DynamicLoadingWorld, ScenePointHandler, AnimationController, AddsustainingForce>();
}

}  // namespace drevomil
