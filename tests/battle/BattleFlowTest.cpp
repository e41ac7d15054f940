// Whole battles without a window, from set-up to leaving.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/AgentManager.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "battle/PropBase.h"
#include "core/GameEventManager.h"
#include "core/batch/BatchPool.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/Time.h"
#include "engine/crowd/Crowd.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "profile/UserData.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class BattleFlowTest : public BattleTest {
 protected:
  /// Answers every level-up as the reward panel does: takes the first offer and resumes.
  void ChooseRewardsOnLevelUp() {
    GameEventManager::AddEventListener(GameEvents::LevelUp, [this](Ref<Agent>) {
      int weapons = 0;
      const std::vector<RewardInfo> offer = world->GetBattleRewards(weapons);
      if (!offer.empty()) world->DoGameReward(offer.front());
      ++levelUps;
      battlePort.GameResume();
    });
  }

  void KillAll() {
    for (const auto& [id, enemy] : std::map(world->currentEnemies)) {
      if (enemy && enemy->IsAliving()) {
        enemy->OnHurt(world->CurrentPlayer, 100000.f, enemy->BodyPosition(), Vector3(0, 0, 1), 0, true);
      }
    }
  }

  /// Nothing of the battle is left: bodies, pick-ups, crowd, tweens and routines of the driver.
  void ExpectNothingLeft() {
    EXPECT_FALSE(world->CurrentPlayer);
    EXPECT_TRUE(world->currentEnemies.empty());
    EXPECT_EQ(BatchPool<Agent>::Count(), 0);
    EXPECT_EQ(BatchPool<PropBase>::Count(), 0);
    EXPECT_FALSE(AgentManager::Instance());
    EXPECT_EQ(Tween::PlayingCount(), 0);
    EXPECT_FALSE(world->enemySpawnerObject);
    EXPECT_FALSE(world->IsSuspended);
    EXPECT_EQ(Time::Scale(), 1);
  }

  int levelUps = 0;
};

TEST_F(BattleFlowTest, AMainMapBattleRunsWavesContactDamageDropsLevelUpsAChestAndAnEvolution) {
  ChooseRewardsOnLevelUp();
  StartOn(10001);
  ASSERT_TRUE(world->CurrentPlayer);
  EXPECT_EQ(battlePort.Count("OnPlayerEnter"), 1);
  StepUntil([&] { return EnemyCount() >= 12; });
  // They steer at the hero and, once there, hurt him.
  const float full = world->CurrentPlayer->Health;
  StepUntil([&] { return world->CurrentPlayer->Health < full; });
  // Kills leave experience that the magnet brings in, and the hero rises a level through the panel.
  world->CurrentPlayer->StatsInfo.magnet = 0;  // A magnet of 0 collects every pick-up of the map.
  StepUntil(
      [&] {
        KillAll();
        world->CurrentPlayer->Health = world->CurrentPlayer->MaxHealth();
        return levelUps >= 1;
      },
      60);
  EXPECT_GT(world->LevelKillEnemyCount, 0);
  EXPECT_GE(world->CurrentPlayer->StatsInfo.level, 2);
  EXPECT_FALSE(battlePort.gamePaused);
  StepUntil([&] { return !world->CurrentPlayer->IsLevelUpChecking; });
  // A boss leaves a chest; the chest panel opens with an evolution of the maxed soul weapon.
  Ref<Agent> hero = world->CurrentPlayer;
  GameDataManager->WeaponInfoDict[100]->addEvolvedWeapon = 151;
  if (!hero->GetSlotInfo(100)) hero->EquipWeapon(100);
  hero->EquipWeapon(203);
  for (int i = 0; i < 10; ++i) hero->EquipWeapon(100);
  Ref<Agent> boss = SpawnEnemy(150, Vector3(0, 0, 3));
  boss->IsBoss = true;
  boss->OnHurt(hero, 1e7f, boss->BodyPosition(), Vector3(0, 0, 1), 0, true);
  StepUntil([&] {
    hero->Health = hero->MaxHealth();
    for (Ref<PropBase> prop : BatchPool<PropBase>::All()) {
      if (prop->Info.Action == PropAction::Chest) hero->Object().SetPosition(prop->FeetPosition());
    }
    return !battlePort.chests.empty();
  });
  const std::vector<RewardInfo> contents =
      world->GetChestRewards(*GameDataManager->GetPropInfo(battlePort.chests[0]));
  ASSERT_FALSE(contents.empty());
  EXPECT_EQ(contents[0].Type, RewardType::EvolveWeapon);
  world->DoGameReward(contents);
  EXPECT_TRUE(hero->GetSlotInfo(151));
  EXPECT_FALSE(hero->GetSlotInfo(100));
  // A sweep that kills everything it finds leaves none standing.
  world->DoPlayerDamage(0, 1e7f, true);
  EXPECT_EQ(EnemyCount(), 0);
  Leave();
  ExpectNothingLeft();
}

TEST_F(BattleFlowTest, TheStatRevivalAndThePaidOneBringTheHeroBack) {
  StartOn(10001);
  Ref<Agent> hero = world->CurrentPlayer;
  hero->StatsInfo.revivals = 1;
  hero->InvincibleDuration = 0;
  hero->OnHurt(nullptr, hero->Health + 100, hero->BodyPosition(), Vector3(0), 0, true);
  ASSERT_FALSE(hero->IsAliving());
  StepUntil([&] { return hero->IsAliving(); }, 3);
  EXPECT_FLOAT_EQ(hero->Health, hero->MaxHealth() * 0.5f);
  EXPECT_GT(hero->InvincibleDuration, 0);
  EXPECT_EQ(battlePort.winPanels, 0);
  // With no revival left the result panel opens half a second later and holds the world.
  hero->InvincibleDuration = 0;
  Advance(0.5f);
  hero->OnHurt(nullptr, hero->Health + 100, hero->BodyPosition(), Vector3(0), 0, true);
  StepUntil([&] { return battlePort.winPanels == 1; }, 2);
  EXPECT_TRUE(world->IsSuspended);
  world->ContinueGame();
  StepUntil([&] { return hero->IsAliving(); }, 2);
  EXPECT_FLOAT_EQ(hero->Health, hero->MaxHealth());
  EXPECT_FALSE(world->IsSuspended);
  Leave();
  ExpectNothingLeft();
}

TEST_F(BattleFlowTest, ARevivalDueUnderAnOpenPanelWaitsForIt) {
  StartOn(10001);
  Ref<Agent> hero = world->CurrentPlayer;
  hero->StatsInfo.revivals = 1;
  hero->InvincibleDuration = 0;
  hero->OnHurt(nullptr, hero->Health + 100, hero->BodyPosition(), Vector3(0), 0, true);
  world->IsSuspended = true;  // The chest panel is open.
  Advance(2);
  EXPECT_FALSE(hero->IsAliving());
  world->IsSuspended = false;
  Step(2);
  EXPECT_TRUE(hero->IsAliving());
  Leave();
}

TEST_F(BattleFlowTest, AChallengeMapScattersEnemiesAheadAndClearsTheFieldAtTheLastRow) {
  // The shipped table lasts a quarter of an hour; three short rows show the same.
  WriteContent("Datas/Waves20001.json", R"([
    {"Idx": 0, "Amount": 30, "Interval": 500, "Duration": 30000, "ActorIds": [110], "Boss": 0},
    {"Idx": 1, "Amount": 50, "Interval": 400, "Duration": 45000, "ActorIds": [110, 113], "Boss": 151},
    {"Idx": 2, "Amount": 70, "Interval": 300, "Duration": 60000, "ActorIds": [113], "Boss": 151}])");
  TakeFirstOffers();
  StartOn(20001);
  Ref<Agent> hero = world->CurrentPlayer;
  const int rows = static_cast<int>(GameDataManager->SpawnInfos.size());
  ASSERT_GE(rows, 2);
  // Walking makes strips of enemies ahead of the hero.
  world->TouchJoystickDir = Vector3(1, 0, 0);
  StepUntil([&] { return EnemyCount() > 0; }, 20);
  // When the last row begins every living enemy leaves, and the queue with them.
  bool cleared = false;
  int leftStanding = -1;
  StepUntil(
      [&] {
        if (world->LevelSpawnCount == rows - 1 && !cleared) {
          cleared = true;
          leftStanding = EnemyCount();
        }
        hero->Health = hero->MaxHealth();
        return world->LevelSpawnCount >= rows;
      },
      600);
  EXPECT_TRUE(cleared);
  EXPECT_EQ(leftStanding, 0);
  EXPECT_TRUE(world->IsLevelSpawnFinsihed());
  // Every living enemy has exactly one crowd agent, once the hero stands and the last strips are placed.
  world->TouchJoystickDir = Vector3(0);
  Advance(1);
  Ref<AgentManager> crowd = AgentManager::Instance();
  int withAgent = 0;
  for (const auto& [id, enemy] : world->currentEnemies) withAgent += enemy->ORCAAgent ? 1 : 0;
  EXPECT_EQ(withAgent, EnemyCount());
  EXPECT_EQ(crowd->Simulation().AgentCount(), EnemyCount() + 1);
  Leave();
  ExpectNothingLeft();
}

/// What a battle may leave behind, counted over the whole scene.
struct Leftovers {
  int activeObjects = 0;
  int colliders = 0;
  int routines = 0;
  int tweens = 0;
  int crowdAgents = 0;

  static Leftovers Now() {
    Leftovers now;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
      if (!object.IsActiveInHierarchy()) return;
      ++now.activeObjects;
      for (const Ref<SceneObject>& child : object.Children()) visit(*child);
    };
    for (const Ref<SceneObject>& root : Scenes::Roots()) visit(*root);
    for (int slot = 0; slot < colliderGrid->SlotCount(); ++slot)
      now.colliders += colliderGrid->At(slot).collider ? 1 : 0;
    now.routines = routineScheduler->WaitingCount();
    now.tweens = Tween::PlayingCount();
    if (Ref<AgentManager> crowd = AgentManager::Instance())
      now.crowdAgents = crowd->Simulation().AgentCount();
    return now;
  }
  bool operator==(const Leftovers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Leftovers& l) {
  return out << "objects " << l.activeObjects << ", colliders " << l.colliders << ", routines " << l.routines
             << ", tweens " << l.tweens << ", crowd agents " << l.crowdAgents;
}

TEST_F(BattleFlowTest, LeavingAtAnyMomentLeavesNothingAndTheNextBattleIsSound) {
  // A first battle leaves what stays for the whole run: the rig, and the pool's idle instances.
  StartOn(10001);
  StepUntil([&] { return EnemyCount() >= 5; });
  Leave();
  Step();
  const Leftovers level = Leftovers::Now();
  const int baseline = Scenes::ObjectCount();
  for (int moment = 0; moment < 4; ++moment) {
    StartOn(10001);
    StepUntil([&] { return EnemyCount() >= 5; });
    Ref<Agent> enemy = world->currentEnemies.begin()->second;
    switch (moment) {
      case 0:  // Mid-death: a body dissolving.
        enemy->OnHurt(world->CurrentPlayer, 100000.f, enemy->BodyPosition(), Vector3(0, 0, 1), 0, true);
        Step();
        break;
      case 1: {  // Mid-flight: a pick-up flying to the hero.
        Ref<PropHandler> prop = world->DoDropProp(world->CurrentPlayer->FeetPosition() + Vector3(3, 0, 0),
                                                  *GameDataManager->GetPropInfo(800), false, nullptr);
        prop->DoPick(world->CurrentPlayer);
        Step(3);
        break;
      }
      case 2:  // Mid-level-up, with the game paused.
        world->CurrentPlayer->CheckLevelUp(100000);
        Step();
        EXPECT_TRUE(battlePort.gamePaused);
        break;
      default:  // Mid-death of the hero, the result panel pending.
        world->CurrentPlayer->OnHurt(nullptr, 1e6f, Vector3(0), Vector3(0), 0, true);
        Step();
        break;
    }
    Leave();
    ExpectNothingLeft();
    Step();
    EXPECT_EQ(Leftovers::Now(), level) << "moment " << moment;
    Advance(1);
    EXPECT_EQ(battlePort.winPanels, 0);
    EXPECT_EQ(BatchPool<PropBase>::Count(), 0);
    EXPECT_EQ(Leftovers::Now(), level) << "a second after moment " << moment;
    EXPECT_LE(Scenes::ObjectCount(), baseline + 40) << "moment " << moment;
  }
  // And the next battle plays.
  StartOn(10001);
  StepUntil([&] { return EnemyCount() >= 12; });
  Leave();
}

TEST_F(BattleFlowTest, ASecondSetUpReplacesTheHeroAndSpawnerAndKeepsTheRig) {
  StartOn(10001);
  const Ref<Agent> firstHero = world->CurrentPlayer;
  const Ref<SceneObject> firstSpawner = world->enemySpawnerObject;
  const Ref<SceneObject> rig = world->CameraBase;
  StartOn(10002);
  Step();
  EXPECT_FALSE(firstHero);
  EXPECT_FALSE(firstSpawner);
  EXPECT_EQ(world->CameraBase.Get(), rig.Get());
  EXPECT_TRUE(world->CurrentPlayer);
  Leave();
}

TEST_F(BattleFlowTest, TheWorldRunsInEveryBattleStateOfTheHub) {
  struct Case {
    GameState state;
    bool running;
  };
  for (const Case& c :
       {Case{GameState::Init, false}, Case{GameState::Ready, false}, Case{GameState::Playing, true},
        Case{GameState::LevelUp, true}, Case{GameState::Lost, true}}) {
    battlePort.state = c.state;
    EXPECT_EQ(GameWorld::IsRunning(), c.running) << static_cast<int>(c.state);
  }
}

}  // namespace
}  // namespace drevomil
