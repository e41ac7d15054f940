/// The fixture for the developer scenes: their components, the battle tier's scene tools and the sprite
/// digits that they show are known.
#pragma once

#include "battle/tools/BattleToolsComponents.h"
#include "combat/HurtRenderer.h"
#include "devtools/DevtoolsComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "support/engine/EngineTest.h"

namespace drevomil {

inline void RegisterDeveloperSceneComponents(ComponentRegistry& registry) {
  RegisterBattleToolsComponents(registry);
  registry.Add<SpriteNumber, NumberRenderer>();
  RegisterDevtoolsComponents(registry);
}

class DevtoolsTest : public EngineTest {
 protected:
  void Configure(EngineOptions& options) override { RegisterDeveloperSceneComponents(options.components); }
};

}  // namespace drevomil
