/// Adds a real battle to a menu fixture: the battle's components are known, and a driver plays a map
/// beside the menu scene, as the hub's battle entry would, reaching the hub through the menus' ports.
#pragma once

#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/BattleComponents.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/Engine.h"
#include "support/platform/PlatformTest.h"

namespace drevomil {

/// The shell's view of the battle: its pause suspends the driver, as the game's wiring has it.
class BattlePlatformPort : public FakePlatformPort {
 public:
  bool IsBattleRunning() const override { return GameWorld::IsRunning(); }
  bool IsWorldSuspended() const override {
    const Ref<GameWorld> world = GameWorld::Instance();
    return world && world->IsSuspended;
  }
  void SetWorldSuspended(bool suspended) override {
    if (const Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = suspended;
  }
};

template <class MenuFixture>
class MenuBattle : public MenuFixture {
 protected:
  void Configure(EngineOptions& options) override {
    MenuFixture::Configure(options);
    RegisterBattleComponents(options.components);
  }
  void OnLaunch() override {
    MenuFixture::OnLaunch();
    PlatformPort.Connect(platformPort);
  }

  /// Opens the menu and makes the battle driver, with no battle yet.
  void MakeDriver() {
    this->OpenMenu();
    const Ref<SceneObject> holder = SceneObject::Create("GameWorld");
    holder->SurviveSceneLoads();
    world = holder->AddComponent<GameWorld>();
    this->Step();
  }

  /// Makes the driver, then sets the battle up on the map and starts it.
  void StartBattle(int mapId = 10001) {
    MakeDriver();
    const BigMapInfo& map = *GameDataManager->GetMapInfo(mapId);
    this->Menu()->CurrentBigMapInfo = &map;
    world->NewPlay(nullptr);
    ASSERT_TRUE(world->Play(map, map.Hyper(1)));
    this->Step();
    world->StartBattle();
    this->Step();
    hero = world->CurrentPlayer;
    ASSERT_TRUE(hero);
  }

  Ref<GameWorld> world;
  Ref<Agent> hero;
  BattlePlatformPort platformPort;
};

}  // namespace drevomil
