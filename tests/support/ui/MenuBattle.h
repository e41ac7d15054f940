/// Adds a battle to a menu fixture for tests of the battle's panels: a driver stands beside the menu scene
/// and plays a map set up directly, as the hub's battle entry would, reaching the hub through the menus'
/// ports. `BattleMenuTest` enters battles the player's way instead.
#pragma once

#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/Engine.h"
#include "support/platform/PlatformTest.h"
#include "support/ui/MenuTest.h"
#include "ui/battle/BattleHUDPanel.h"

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
  void OnLaunch() override {
    MenuFixture::OnLaunch();
    platformPort = BattlePlatformPort();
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

  /// Makes the driver, then sets the battle up on the map at its first difficulty and starts it, with the
  /// hub in a battle: main screen hidden, state Playing.
  void StartBattle(int mapId = 10001) {
    MakeDriver();
    const BigMapInfo& map = *GameDataManager->GetMapInfo(mapId);
    this->Menu()->CurrentBigMapInfo = &map;
    this->Menu()->CurrentMapHyper = map.Hyper(1);
    this->Menu()->CurrentMapLevel = 1;
    this->Menu()->state = GameState::Playing;
    this->Menu()->menuPanel->SetActive(false);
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
