// The wave table's pace, target counts and cells, and what the spawner does at a death.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "profile/UserData.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class SpawnerTest : public BattleTest {};

TEST_F(SpawnerTest, CellKeysWrapAsThirtyTwoBitIntegers) {
  struct Case {
    Vector3 at;
    int key;
  };
  // The key is floor(x) × 10000000 + floor(z), and the height is ignored: (2.7, -3.2) gives
  // 20000000 - 4, and x -0.5 falls into column -1. At x 215 the product, 2150000000, exceeds a
  // 32-bit int and wraps to -2144967296; the expected value is multiplied unsigned because signed
  // overflow is undefined.
  for (const Case& c : {Case{{2.7f, 5, -3.2f}, 2 * 10000000 - 4}, Case{{-0.5f, 0, 0.5f}, -10000000},
                        Case{{215, 0, 0}, static_cast<int>(215u * 10000000u)}, Case{{0, 0, 0}, 0}}) {
    EXPECT_EQ(EnemySpawner::GetPlaceHolderKey(c.at), c.key) << c.at.x << "," << c.at.z;
  }
}

TEST_F(SpawnerTest, TheRowsTargetCountGrowsWithCurseAndTheDifficulty) {
  WriteContent("Datas/WavesTest.json",
               R"([{"Idx": 0, "Amount": 10, "Interval": 1000, "Duration": 100000, "ActorIds": [102]}])");
  BigMapInfo map = *GameDataManager->GetMapInfo(10001);
  map.SpawnInfoName = "WavesTest";
  MapHyper hyper;
  hyper.EnemyMinimumMul = 1.5f;
  hyper.EnemyHealth = 1;
  hyper.EnemySpeed = 1;
  hyper.PlayerPxSpeed = 1;
  battlePort.map = map;
  battlePort.hyper = hyper;
  world->NewPlay(nullptr);
  ASSERT_TRUE(world->Play(map, &hyper));
  // Play creates the hero, so his curse can be set only after it, and it must be in place before
  // the waves begin. Here it adds 10 × 0.2 = 2 to the row's ten.
  world->CurrentPlayer->StatsInfo.curse = 0.2f;
  world->StartBattle();
  // floor(1.5 × (10 + floor(2))) = 18.
  StepUntil([&] { return EnemyCount() >= 18; }, 10);
  // Three more seconds show that the count holds at its target and does not pass it.
  Advance(3);
  EXPECT_EQ(EnemyCount(), 18);
  Leave();
}

TEST_F(SpawnerTest, ARowWithoutAnIntervalSpawnsOneStepAFrame) {
  WriteContent("Datas/WavesTest.json",
               R"([{"Idx": 0, "Amount": 1000, "Interval": 0, "Duration": 100000, "ActorIds": [102]}])");
  BigMapInfo map = *GameDataManager->GetMapInfo(10001);
  map.SpawnInfoName = "WavesTest";
  battlePort.map = map;
  world->NewPlay(nullptr);
  ASSERT_TRUE(world->Play(map, nullptr));
  world->StartBattle();
  Step(10);
  // The queue drain makes at most five a frame, whatever the steps queued.
  EXPECT_LE(EnemyCount(), 50);
  EXPECT_GT(EnemyCount(), 0);
  Leave();
}

TEST_F(SpawnerTest, AMissingRigGroundOrWaveTableIsRefusedBeforeTheBattleBegins) {
  BigMapInfo map = *GameDataManager->GetMapInfo(10001);
  for (int broken = 0; broken < 2; ++broken) {
    // Each round starts from an intact copy, so that one thing alone is broken.
    BigMapInfo bad = map;
    if (broken == 0) bad.SpawnInfoName = "NoSuchWaves";
    if (broken == 1) bad.ScenePrefabs = {"NoSuchGround"};
    EXPECT_FALSE(world->Play(bad, nullptr));
    ExpectError("cannot begin");
    // A refused map must leave neither a hero nor a spawner behind.
    EXPECT_FALSE(world->CurrentPlayer);
    EXPECT_FALSE(world->enemySpawnerObject);
  }
}

TEST_F(SpawnerTest, ABattleWithoutASoulTakesTheLastOneElseTheFirstActivated) {
  world->NewPlay(nullptr);
  ASSERT_TRUE(world->CurrentSoulInfo);
  // With no earlier battle to go by, the soul is the one whose weapon comes first among the
  // activated ones.
  EXPECT_EQ(world->CurrentSoulInfo->addEvolvedWeapon, UserData->ActivedDefaultWeaponIds.front());
  const WeaponInfo chosen = *GameDataManager->SoulInfoDict.rbegin()->second;
  world->NewPlay(&chosen);
  // Passing no soul now keeps the one chosen for the battle before.
  world->NewPlay(nullptr);
  EXPECT_EQ(world->CurrentSoulInfo->ID, chosen.ID);
}

TEST_F(SpawnerTest, TheResultPanelOfALeftBattleNeverOpens) {
  StartOn(10001);
  world->CurrentPlayer->OnHurt(nullptr, 1e6f, Vector3(0), Vector3(0), 0, true);
  Step();
  // The hero is dead and the result panel is due, but the battle is left before its delay has run
  // out.
  Leave();
  Advance(1);
  EXPECT_EQ(battlePort.winPanels, 0);
  StartOn(10001);
  world->CurrentPlayer->OnHurt(nullptr, 1e6f, Vector3(0), Vector3(0), 0, true);
  Advance(1);
  // The same death without leaving opens the panel within a second, which shows that the wait
  // above was long enough. The count is still 1, so the first battle added nothing.
  EXPECT_EQ(battlePort.winPanels, 1);
  Leave();
}

}  // namespace
}  // namespace drevomil
