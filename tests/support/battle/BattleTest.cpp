/*
 * Implements the battle fixture and its recording port. A launch connects the port and then
 * creates the GameWorld that reports to it; StartOn then fills the port with the map and runs the
 * driver through its starting steps. Pausing acts on both the clock scale and the world's
 * suspended flag, so a test that pauses must resume before time moves again.
 */
#include "support/battle/BattleTest.h"

#include "battle/Agent.h"
#include "battle/BattleComponents.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "core/GameEventManager.h"
#include "data/GameDataManager.h"
#include "engine/Time.h"

#include <fmt/core.h>

namespace drevomil {

// The type and the number of slots become part of the text, as in "UpdatePlayerSlots Equip 2".
// Count compares whole texts, so it needs that full form.
void RecordingBattlePort::UpdatePlayerSlots(const std::vector<std::shared_ptr<WeaponInfo>>& infos,
                                            WeaponType type) {
  calls.push_back(
      fmt::format("UpdatePlayerSlots {} {}", type == WeaponType::Equip ? "Equip" : "Weapon", infos.size()));
}

void RecordingBattlePort::ShowWinPanel() {
  ++winPanels;
  if (winPanelSuspends) {
    if (Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = true;
  }
}

// The world may not exist, so its flag is set only when there is an instance; the clock stops
// either way.
void RecordingBattlePort::GamePause() {
  gamePaused = true;
  Time::SetScale(0);
  if (Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = true;
}

// Lifts any suspension, including one set by ShowWinPanel, not just that of GamePause.
void RecordingBattlePort::GameResume() {
  gamePaused = false;
  Time::SetScale(1);
  if (Ref<GameWorld> world = GameWorld::Instance()) world->IsSuspended = false;
}

void RecordingBattlePort::ClearGamePause() { GameResume(); }

int RecordingBattlePort::Count(std::string_view call) const {
  return static_cast<int>(std::ranges::count(calls, call));
}

Ref<GameWorld> CreateBattleDriver() {
  Ref<SceneObject> holder = SceneObject::Create("GameWorld");
  holder->SurviveSceneLoads();
  return holder->AddComponent<GameWorld>();
}

void BattleTest::Configure(EngineOptions& options) {
  ProfileTest::Configure(options);
  RegisterBattleComponents(options.components);
}

// The port is connected before the driver exists, so whatever the driver asks for in its first
// frame is already recorded.
void BattleTest::OnLaunch() {
  ProfileTest::OnLaunch();
  battlePort = RecordingBattlePort();
  BattlePort.Connect(battlePort);
  world = CreateBattleDriver();
  Step();
}

// The port's map, level and hyper are set before Play, so the battle finds them from its first
// call. The map id must exist, as the lookup is dereferenced unchecked. A level without a hyper
// leaves the port's copy empty and passes null to Play.
void BattleTest::StartOn(int mapId, int level) {
  const BigMapInfo& map = *GameDataManager->GetMapInfo(mapId);
  battlePort.map = map;
  battlePort.mapLevel = level;
  const MapHyper* hyper = map.Hyper(level);
  battlePort.hyper = hyper ? std::optional<MapHyper>(*hyper) : std::nullopt;
  world->NewPlay(nullptr);
  // A failed assertion returns from this function only; the calling test goes on unless it checks
  // for the failure.
  ASSERT_TRUE(world->Play(map, hyper));
  Step();
  world->StartBattle();
  Step();
}

void BattleTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  ASSERT_TRUE(AdvanceUntil(condition, seconds));
}

void BattleTest::Leave() {
  battlePort.state = GameState::Ready;
  world->OnExitBattle();
  Step(2);
}

int BattleTest::EnemyCount() const { return static_cast<int>(world->currentEnemies.size()); }

// The rewards are fetched only after onLevelUp has run, so a test can still change the state they
// depend on. With no offer nothing is taken, but the game resumes all the same, or the clock would
// stay stopped. The weapon count is a required output that is not used here.
void BattleTest::TakeFirstOffers(std::function<void()> onLevelUp) {
  GameEventManager::AddEventListener(GameEvents::LevelUp, [this, onLevelUp](Ref<Agent>) {
    if (onLevelUp) onLevelUp();
    int weapons = 0;
    const std::vector<RewardInfo> offer = world->GetBattleRewards(weapons);
    if (!offer.empty()) world->DoGameReward(offer.front());
    battlePort.GameResume();
  });
}

// The offset is measured from the hero's feet, so a battle with a current player must be running.
// The quaternion is the identity: the enemy starts unrotated.
Ref<Agent> BattleTest::SpawnEnemy(int troopId, const Vector3& offset) {
  return world->enemySpawner->AddEnemyToWorld(troopId, world->CurrentPlayer->FeetPosition() + offset,
                                              Quaternion(1, 0, 0, 0));
}

}  // namespace drevomil
