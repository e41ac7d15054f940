#include "support/ui/BattleMenuTest.h"

#include "battle/Agent.h"
#include "battle/BattleComponents.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"

namespace drevomil {

bool WorldPlatformPort::IsWorldSuspended() const {
  const Ref<GameWorld> world = GameWorld::Instance();
  return world && world->IsSuspended;
}

void WorldPlatformPort::SetWorldSuspended(bool suspended) {
  if (const Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = suspended;
}

void BattleMenuTest::Configure(EngineOptions& options) {
  MenuTest::Configure(options);
  RegisterBattleComponents(options.components);
}

void BattleMenuTest::OnLaunch() {
  MenuTest::OnLaunch();
  platformPort = WorldPlatformPort();
  PlatformPort.Connect(platformPort);
  Ref<SceneObject> holder = SceneObject::Create("GameWorld");
  holder->SurviveSceneLoads();
  world = holder->AddComponent<GameWorld>();
}

void BattleMenuTest::StartBattle(int mapId) {
  OpenMenu();
  const BigMapInfo& map = *GameDataManager->GetMapInfo(mapId);
  Menu()->CurrentBigMapInfo = &map;
  Menu()->CurrentMapHyper = map.Hyper(1);
  Menu()->CurrentMapLevel = 1;
  Menu()->state = GameState::Playing;
  Menu()->menuPanel->SetActive(false);
  world->NewPlay(nullptr);
  ASSERT_TRUE(world->Play(map, map.Hyper(1)));
  Step();
  world->StartBattle();
  Step();
  hero = world->CurrentPlayer;
  ASSERT_TRUE(hero);
}

}  // namespace drevomil
