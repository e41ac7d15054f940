/*
 * Registers this tier's component types, then passes the same registry to
 * RegisterCombatComponents, so that one call from outside covers the combat components too. A new
 * component type of this tier belongs in one of the Add lists.
 */
#include "battle/BattleComponents.h"

#include "battle/Agent.h"
#include "battle/AgentManager.h"
#include "battle/BodyPart.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "battle/MapGenerator.h"
#include "battle/PropBase.h"
#include "battle/Unit.h"
#include "combat/CombatComponents.h"
#include "engine/assets/ComponentRegistry.h"

namespace drevomil {

void RegisterBattleComponents(ComponentRegistry& registry) {
  registry.Add<Agent, BodyPart, GameWorld, AgentManager, EnemySpawner>();
  registry.Add<PropBase, PropHandler, Unit, Shrink, TileMapPart, MapGenerator>();
  RegisterCombatComponents(registry);
}

}  // namespace drevomil
