// An actor drawn by an animator rather than the mesh-animation player: the same moments play on it.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "data/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class AgentAnimatorTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartOn(10001);
  }

  /// An actor of troop 102 whose animator knows the states, each without a clip so that it stays in it.
  Ref<Agent> Puppet(int groupId, std::string_view states) {
    Ref<SceneObject> body = Build(
        R"({"layer": "Character", "position": [40, 0, 40], "components": {"Agent": {}, "Animator": {"states": [)" +
        std::string(states) + "]}}}");
    Ref<Agent> actor = body->GetComponent<Agent>();
    actor->Init(*GameDataManager->GetTroopInfo(102), groupId, nullptr);
    return actor;
  }
};

TEST_F(AgentAnimatorTest, ItMovesHaltsWhileFrozenAndRevivesAsItsSideDoes) {
  struct Case {
    int groupId;
    const char* states;
    const char* revival;
  };
  const Case cases[] = {
      {AgentUtils::GroupEnemyId, R"({"name": "idle"}, {"name": "move"}, {"name": "dead"})", "move"},
      {AgentUtils::GroupPlayerId,
       R"({"name": "idle"}, {"name": "move"}, {"name": "dead"}, {"name": "relive"})", "relive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.groupId);
    Ref<Agent> actor = Puppet(c.groupId, c.states);
    Ref<Animator> animator = actor->Object().GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentState(), "move");
    actor->ToFreeze(0.5f);
    EXPECT_TRUE(animator->paused);
    Advance(0.7f);
    EXPECT_FALSE(animator->paused);
    animator->Play("idle");
    actor->Relive(10);
    EXPECT_EQ(animator->CurrentState(), c.revival);
    // Gone while the battle still runs, as a hero is: its report then finds a battle to end.
    Destroy(&actor->Object());
    Step();
  }
}

TEST_F(AgentAnimatorTest, ItPlaysTheDeathAndSkipsAStateTheAnimatorLacks) {
  Ref<Agent> dying =
      Puppet(AgentUtils::GroupEnemyId, R"({"name": "idle"}, {"name": "move"}, {"name": "dead"})");
  Ref<Agent> bare = Puppet(AgentUtils::GroupEnemyId, R"({"name": "idle"})");
  dying->ForceDead();
  bare->ForceDead();
  Step();
  EXPECT_EQ(dying->Object().GetComponent<Animator>()->CurrentState(), "dead");
  EXPECT_EQ(bare->Object().GetComponent<Animator>()->CurrentState(), "idle");
}

}  // namespace
}  // namespace drevomil
