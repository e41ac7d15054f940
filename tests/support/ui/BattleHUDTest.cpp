#include "support/ui/BattleHUDTest.h"

#include <gtest/gtest.h>

#include "data/GameDataManager.h"
#include "platform/PlatformPort.h"
#include "support/battle/BattleTest.h"

namespace drevomil {

void SuspendingPlatformPort::SetWorldSuspended(bool suspended) {
  FakePlatformPort::SetWorldSuspended(suspended);
  if (const Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = suspended;
}

void BattleHUDTest::OnLaunch() {
  MenuTest::OnLaunch();
  platformPort = SuspendingPlatformPort();
  PlatformPort.Connect(platformPort);
  world = CreateBattleDriver();
}

void BattleHUDTest::EnterBattle(int mapId) {
  OpenMenu();
  const BigMapInfo& map = *GameDataManager->GetMapInfo(mapId);
  Menu()->CurrentBigMapInfo = &map;
  Menu()->CurrentMapHyper = map.Hyper(1);
  Menu()->CurrentMapLevel = 1;
  Menu()->state = GameState::Playing;
  // The entry hides the menu's own screens, which would cover the battle.
  for (const char* screen : {"Backdrop", "MainScreen", "GuideCanvas"})
    Menu()->Object().Find(screen)->SetActive(false);
  world->NewPlay(nullptr);
  ASSERT_TRUE(world->Play(map, map.Hyper(1)));
  // The hub shows the display and starts the battle once the hero is in; where it has not, as it would.
  if (!world->IsBattleStarted) {
    Display()->Object().SetActive(true);
    Display()->OnPlay();
  }
  Step();
}

}  // namespace drevomil
