// The battle manager's slow motion, timed destroys and attack records.
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "engine/Time.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class BattleManagerTest : public BattleTest {};

TEST_F(BattleManagerTest, SlowMotionLastsItsStepsAndThenRestoresTheScale) {
  BattleManager& manager = BattleManager::Current();
  manager.GameSlowDownCount = 3;
  manager.OnFixedUpdate();
  manager.OnFixedUpdate();
  EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
  manager.OnFixedUpdate();
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  EXPECT_EQ(manager.GameSlowDownCount, 0);
  manager.IsIgnoreAllSlow = true;
  manager.GameSlowDownCount = 2;
  const int steps = manager.FixedUpdateCount;
  manager.OnFixedUpdate();
  EXPECT_EQ(manager.GameSlowDownCount, 2);
  EXPECT_EQ(manager.FixedUpdateCount, steps + 1);
}

TEST_F(BattleManagerTest, TimedDestroysRunWhenDueAndCancelledOnesNever) {
  BattleManager& manager = BattleManager::Current();
  std::vector<int> ran;
  Ref<SceneObject> a = SceneObject::Create("A");
  Ref<SceneObject> b = SceneObject::Create("B");
  manager.AddDestroyItem(DestroyType::Object, a, 0, [&] { ran.push_back(1); });
  const int cancelled = manager.AddDestroyItem(DestroyType::Object, b, 0, [&] { ran.push_back(2); });
  manager.AddDestroyItem(DestroyType::Object, b, 10, [&] { ran.push_back(3); });
  manager.RemoveDestroyItem(cancelled);
  manager.OnDestroyUpdate();
  EXPECT_EQ(ran, std::vector<int>({1}));
  // Clean-up runs what is left at once, latest first, and empties the list.
  manager.AddDestroyItem(DestroyType::Object, a, 10, [&] { ran.push_back(4); });
  manager.CleanupDestroyItems();
  EXPECT_EQ(ran, std::vector<int>({1, 4, 3}));
  EXPECT_TRUE(manager.DestroyItems.empty());
}

TEST_F(BattleManagerTest, ARecycledAttackRecordComesBackWithANewId) {
  BattleManager& manager = BattleManager::Current();
  BaseAttackInfo first = manager.GetNewAttackInfo();
  first.damage = 7;
  const int id = first.id;
  first.Recycle();
  BaseAttackInfo again = manager.GetNewAttackInfo();
  EXPECT_NE(again.id, id);
  EXPECT_EQ(again.damage, 0);
  BaseAttackInfo clone = again.Clone();
  EXPECT_EQ(clone.id, again.id);
}

}  // namespace
}  // namespace drevomil
