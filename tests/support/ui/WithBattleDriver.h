/// Adds a battle driver to a menu fixture: the battle's components are known, and a driver stands beside
/// the menus, with no battle running until the test sets one up or sets its tallies.
#pragma once

#include "battle/BattleComponents.h"
#include "battle/GameWorld.h"
#include "engine/scene/SceneObject.h"

namespace drevomil {

template <class Fixture>
class WithBattleDriver : public Fixture {
 protected:
  void Configure(EngineOptions& options) override {
    Fixture::Configure(options);
    RegisterBattleComponents(options.components);
  }
  void OnLaunch() override {
    Fixture::OnLaunch();
    world = SceneObject::Create("GameWorld")->AddComponent<GameWorld>();
  }

  Ref<GameWorld> world;
};

}  // namespace drevomil
