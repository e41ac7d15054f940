/// Adds a battle to a menu fixture for tests of the battle display and its panels: a driver stands beside
/// the menu scene and plays a map set up directly, as the hub's battle entry would, reaching the hub through
/// the menus' ports. `BattleMenuTest` enters battles the player's way instead.
#pragma once

#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "engine/Engine.h"
#include "support/battle/BattleTest.h"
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
    FakePlatformPort::SetWorldSuspended(suspended);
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
    world = CreateBattleDriver();
  }

  /// Opens the menu and sets a battle up on the map at its first difficulty, with the hub in a battle (the
  /// menu's own screens hidden, state Playing) and the display shown and started.
  void StartBattle(int mapId = 10001) {
    this->OpenMenu();
    const BigMapInfo& map = *GameDataManager->GetMapInfo(mapId);
    const Ref<GameMenu> menu = this->Menu();
    menu->CurrentBigMapInfo = &map;
    menu->CurrentMapHyper = map.Hyper(1);
    menu->CurrentMapLevel = 1;
    menu->state = GameState::Playing;
    for (const char* screen : {"Backdrop", "MainScreen", "GuideCanvas"})
      menu->Object().Find(screen)->SetActive(false);
    world->NewPlay(nullptr);
    ASSERT_TRUE(world->Play(map, map.Hyper(1)));
    // The hub shows the display and starts the battle once the hero is in; where it has not, as it would.
    if (!world->IsBattleStarted) {
      Display()->Object().SetActive(true);
      Display()->OnPlay();
    }
    this->Step();
    hero = world->CurrentPlayer;
    ASSERT_TRUE(hero);
  }

  Ref<BattleHUDPanel> Display() const { return this->Menu()->battleHUDPanel; }
  Ref<Agent> Hero() const { return world->CurrentPlayer; }

  Ref<GameWorld> world;
  Ref<Agent> hero;
  BattlePlatformPort platformPort;
};

}  // namespace drevomil
