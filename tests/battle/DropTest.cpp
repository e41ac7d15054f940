// Drops, the experience storage and collecting pick-ups.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/GameWorld.h"
#include "battle/PropBase.h"
#include "core/GamePoolManager.h"
#include "core/batch/BatchPool.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

// Starts a battle on a main map for each test and shrinks the hero's magnet, so that pick-ups lie
// where they were dropped until DoPlayerPick calls them.
class DropTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartOn(10001);
    hero = world->CurrentPlayer;
    hero->StatsInfo.magnet = 0.01f;  // Nothing is collected unless a test asks.
  }

  // Puts the pick-up into the world at once and returns its handler, unlike QueueExperience, which
  // gives no handle and needs a frame to run before its effect can be seen.
  Ref<PropHandler> Drop(int id, const Vector3& offset) {
    return world->DoDropProp(hero->FeetPosition() + offset, *GameDataManager->GetPropInfo(id), false,
                             nullptr);
  }
  void QueueExperience(int count) {
    for (int i = 0; i < count; ++i) {
      world->DropPropToWorld(hero->FeetPosition() + Vector3(4, 0, 0), *GameDataManager->GetPropInfo(800),
                             false, nullptr);
    }
  }

  Ref<Agent> hero;
};

TEST_F(DropTest, ACollectedPickUpFliesToTheHeroAndGrantsOnce) {
  Ref<PropHandler> coins = Drop(803, Vector3(3, 0, 0));
  Step(5);
  world->DoPlayerPick(5, PropAction::All);
  // The pick-up stops being alive when it arrives, so its own state tells when the coins are due.
  // The thirty frames after that would expose a second grant.
  StepUntil([&] { return !coins->IsAliving(); }, 5);
  EXPECT_EQ(world->LevelRewardCoinCount, 5);
  Step(30);
  EXPECT_EQ(world->LevelRewardCoinCount, 5);
}

TEST_F(DropTest, APickUpDespawnedInFlightGrantsNothingInThisLifeOrItsNext) {
  Ref<PropHandler> coins = Drop(803, Vector3(3, 0, 0));
  world->DoPlayerPick(5, PropAction::All);
  // Five frames are enough to set the coins flying but not to bring them in, so the despawn falls
  // in mid-flight.
  Step(5);
  coins->ForceDespawn();
  Ref<PropHandler> next = Drop(803, Vector3(-3, 0, 0));
  // The case means something only if the pool hands out the same object again. A flight left over
  // from its first life would then reach the hero within the three seconds below and pay out.
  ASSERT_EQ(next.Get(), coins.Get());
  Advance(3);
  EXPECT_EQ(world->LevelRewardCoinCount, 0);
  EXPECT_TRUE(next->IsAliving());
}

TEST_F(DropTest, AChestIsTakenOnlyFromUnderTheHeroAndOpensOnePanelAFrame) {
  Ref<PropHandler> far = Drop(1000, Vector3(0.6f, 0, 0));
  Step(40);  // Settled.
  // Settling can shift the chest, so it is put back at exactly 0.6 to the side: well inside the
  // pick radius of 5, yet not under the hero.
  far->Object().SetPosition(hero->FeetPosition() + Vector3(0.6f, 0.1f, 0));
  world->DoPlayerPick(5, PropAction::All);
  EXPECT_FALSE(far->IsPicking);
  // Both chests wait in the list together. One frame opens the first and the next frame the
  // second, in the order they were pushed.
  world->Chests.push_back(*GameDataManager->GetPropInfo(1000));
  world->Chests.push_back(*GameDataManager->GetPropInfo(1001));
  Step();
  EXPECT_EQ(battlePort.chests, std::vector<int>({1000}));
  Step();
  EXPECT_EQ(battlePort.chests, std::vector<int>({1000, 1001}));
}

TEST_F(DropTest, ManyExperiencePickUpsAroundTheHeroMergeIntoOneStorage) {
  StaticDatas->MaxExpPropCount = 20;
  // Twenty pick-ups, at x from 2 to 3.9, fill the lowered cap, so whatever is queued afterwards is
  // over it.
  for (int i = 0; i < 20; ++i) Drop(800, Vector3(2 + i * 0.1f, 0, 2));
  Step(30);
  QueueExperience(3);
  Advance(1.1f);  // Past the storage check's second.
  QueueExperience(3);
  Step();
  Ref<PropHandler> storage = world->ExpStorageProp();
  ASSERT_TRUE(storage);
  EXPECT_EQ(storage->Info.Id, 802);
  // The table's row is untouched by the merge.
  EXPECT_EQ(GameDataManager->GetPropInfo(802)->Params, std::vector<int>({20}));
  const int held = storage->Info.Params[0];
  EXPECT_GT(held, 0);
  // A storage gone back to the pool takes no more; the next life of its object is not it.
  storage->ForceDespawn();
  Ref<PropHandler> reused = Drop(802, Vector3(-5, 0, 0));
  ASSERT_EQ(reused.Get(), storage.Get());
  // Had the world kept its old handle, these two would be added to the reused object and raise its
  // parameter above the table's 20.
  QueueExperience(2);
  Step();
  EXPECT_EQ(reused->Info.Params, std::vector<int>({20}));
}

TEST_F(DropTest, FreezeAndBombSweepsTouchOnlyLivingEnemies) {
  Ref<Agent> near = SpawnEnemy(102, Vector3(2, 0, 0));
  Ref<Agent> far = SpawnEnemy(102, Vector3(12, 0, 0));
  Step(2);
  // With a radius of 5 the enemy at 2 is frozen and the one at 12 is not.
  world->DoPlayerFreeze(5, 3);
  EXPECT_GT(near->freezeDuration, 0);
  EXPECT_FLOAT_EQ(far->freezeDuration, 0);
  world->DoPlayerFreeze(0, 2);  // A radius of 0 reaches the whole map.
  EXPECT_GT(far->freezeDuration, 0);
  EXPECT_FLOAT_EQ(hero->freezeDuration, 0);
  const float health = far->Health;
  world->DoPlayerDamage(0, 3, false);
  EXPECT_LT(far->Health, health);
}

TEST_F(DropTest, EnemyDropsFollowTheBattlesProgress) {
  Ref<Agent> enemy = SpawnEnemy(102, Vector3(5, 0, 0));
  int experience = 0, none = 0;
  std::map<int, int> byId;
  for (int i = 0; i < 400; ++i) {
    const int before = world->PendingDropCount();
    world->DropEnemyProp(enemy);
    // No frame runs inside the loop, so the queue can only grow, and an unchanged count means that
    // this call dropped nothing. At 30 %, 400 calls give about 120 drops; the tolerance admits
    // roughly 88 to 152.
    if (world->PendingDropCount() == before)
      ++none;
    else
      ++experience;
  }
  // About 30 % drop, and with no row reached all of them are the smallest.
  EXPECT_NEAR(experience / 400.0, 0.3, 0.08);
  enemy->IsBoss = true;
  hero->StatsInfo.luck = 5;  // a = 0.5 and c = 1: the iron or the gold chest, never the wooden one.
  for (int i = 0; i < 50; ++i) world->DropEnemyProp(enemy);
  // Boss drops wait in the queue too: the tips stay at zero until a frame works it off.
  EXPECT_EQ(battlePort.propTips, 0);
  Step();
  EXPECT_GE(battlePort.propTips, 50);
  int wooden = 0;
  for (Ref<PropBase> prop : BatchPool<PropBase>::All()) wooden += prop->Info.Id == 1000 ? 1 : 0;
  EXPECT_EQ(wooden, 0);
}

}  // namespace
}  // namespace drevomil
