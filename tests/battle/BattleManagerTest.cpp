// The battle manager's slow motion, timed destroys, attack records and its register of actors.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/BattleManager.h"
#include "engine/Time.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

// Checks bookkeeping by calling the update and clean-up methods by hand, so the tests decide when
// a step happens. The register is tested on a local AgentRegistry with counting actors, the rest
// on the manager that BattleManager::Current() returns.
class BattleManagerTest : public BattleTest {};

/// Counts how often its mind is paused and resumed.
class MindfulAgent : public Agent {
 public:
  // Neither override calls Agent's own version, so a call leaves only its count behind.
  void PauseAI() override { ++pauses; }
  void ResumeAI() override { ++resumes; }
  int pauses = 0;
  int resumes = 0;
};

TEST_F(BattleManagerTest, TheRegisterPausesAndResumesTheLivingActorsOfActiveObjectsByTag) {
  AgentRegistry registry;
  Ref<MindfulAgent> ghost = Make<MindfulAgent>();
  Ref<MindfulAgent> boss = Make<MindfulAgent>();
  Ref<MindfulAgent> dead = Make<MindfulAgent>();
  Ref<MindfulAgent> hidden = Make<MindfulAgent>();
  boss->Object().SetTag("Boss");
  dead->ToState(AgentState::Died);
  hidden->Object().SetActive(false);
  for (const Ref<MindfulAgent>& actor : {ghost, boss, dead, hidden}) registry.Add(actor);

  registry.PasueAll();
  const std::vector<std::string> bosses{"Boss"};
  registry.ResumeAll(&bosses);
  registry.StopAll();
  // PasueAll and StopAll each pause once, which makes 2 for ghost and boss. The dead actor and the
  // one with an inactive object are passed over both times, and only boss carries the tag given to
  // ResumeAll.
  EXPECT_EQ(std::vector({ghost->pauses, boss->pauses, dead->pauses, hidden->pauses}),
            std::vector({2, 2, 0, 0}));
  EXPECT_EQ(std::vector({ghost->resumes, boss->resumes, dead->resumes, hidden->resumes}),
            std::vector({0, 1, 0, 0}));

  // Leaving pauses a valid actor's mind; one whose object is inactive just goes.
  registry.Del(ghost->UniqueId());
  registry.Del(hidden->UniqueId());
  registry.Del(12345);
  // The two pauses from before plus the one from Del.
  EXPECT_EQ(ghost->pauses, 3);
  EXPECT_EQ(hidden->pauses, 0);
  // Four were added and two removed; the id 12345 must change nothing, and the dead actor still
  // counts as an entry.
  EXPECT_EQ(registry.Entities.size(), 2u);
}

TEST_F(BattleManagerTest, SlowMotionLastsItsStepsAndThenRestoresTheScale) {
  BattleManager& manager = BattleManager::Current();
  // With a count of 3 the scale is still 0.05 after two updates; the third brings the count to 0
  // and the scale back to 1.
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
  // While slow motion is ignored the countdown stands still at 2, yet the update itself is still
  // counted.
  EXPECT_EQ(manager.GameSlowDownCount, 2);
  EXPECT_EQ(manager.FixedUpdateCount, steps + 1);
}

TEST_F(BattleManagerTest, TimedDestroysRunWhenDueAndCancelledOnesNever) {
  BattleManager& manager = BattleManager::Current();
  std::vector<int> ran;
  Ref<SceneObject> a = SceneObject::Create("A");
  Ref<SceneObject> b = SceneObject::Create("B");
  // A delay of 0 is due at the first OnDestroyUpdate, while the item with a delay of 10 stays in
  // the list for the clean-up below.
  manager.AddDestroyItem(DestroyType::Object, a, 0, [&] { ran.push_back(1); });
  const int cancelled = manager.AddDestroyItem(DestroyType::Object, b, 0, [&] { ran.push_back(2); });
  manager.AddDestroyItem(DestroyType::Object, b, 10, [&] { ran.push_back(3); });
  manager.RemoveDestroyItem(cancelled);
  manager.OnDestroyUpdate();
  EXPECT_EQ(ran, std::vector<int>({1}));
  // Clean-up runs what is left at once, latest first, and empties the list.
  manager.AddDestroyItem(DestroyType::Object, a, 10, [&] { ran.push_back(4); });
  manager.CleanupDestroyItems();
  // Items 3 and 4 were left, added in that order, so running the latest first appends 4 and then
  // 3.
  EXPECT_EQ(ran, std::vector<int>({1, 4, 3}));
  EXPECT_TRUE(manager.DestroyItems.empty());
}

TEST_F(BattleManagerTest, ARecycledAttackRecordComesBackWithANewId) {
  BattleManager& manager = BattleManager::Current();
  BaseAttackInfo first = manager.GetNewAttackInfo();
  // A non-zero damage makes it visible that the next record starts from 0 again.
  first.damage = 7;
  const int id = first.id;
  first.Recycle();
  BaseAttackInfo again = manager.GetNewAttackInfo();
  EXPECT_NE(again.id, id);
  EXPECT_EQ(again.damage, 0);
  BaseAttackInfo clone = again.Clone();
  // Unlike a newly fetched record, a clone keeps the id of its source.
  EXPECT_EQ(clone.id, again.id);
}

}  // namespace
}  // namespace drevomil
