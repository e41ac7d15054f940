// An actor's hurt, death, reuse from the pool, freeze and knock-back.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/AgentManager.h"
#include "battle/EnemySpawner.h"
#include "battle/GameWorld.h"
#include "combat/IShield.h"
#include "core/GamePoolManager.h"
#include "data/GameDataManager.h"
#include "data/StaticDatas.h"
#include "engine/crowd/Crowd.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

/// A shield component with a fixed answer.
class FixedShield : public Component, public IShield {
 public:
  int OnShieldHanlder(Ref<Agent>) override { return answer; }
  // Judging by the cases below, -1 lets the damage through, 0 absorbs it and a positive number
  // caps it.
  int answer = -1;
};

// Every test starts on map 10001 with the hero and one enemy, whose armour is removed so that
// damage can be compared with the plain roll.
class AgentTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartOn(10001);
    hero = world->CurrentPlayer;
    enemy = SpawnEnemy(102, Vector3(6, 0, 0));
    ASSERT_TRUE(enemy);
    enemy->StatsInfo.armor = 0;
  }

  Ref<Agent> AddShield(Agent& actor, int answer) {
    Ref<FixedShield> shield = Make<FixedShield>();
    shield->answer = answer;
    actor.OnShieldSpawned(Ref<IShield>(shield.Get(), shield.GetLifetime()));
    return nullptr;
  }

  WeaponInfo Weapon(float power) const {
    WeaponInfo info;
    info.power = power;
    return info;
  }

  Ref<Agent> hero;
  Ref<Agent> enemy;
};

TEST_F(AgentTest, AWeaponHitRollsWithinTheDamageBandAndShieldsCapOrAbsorbIt) {
  // Power 2 against attacker power 1 rolls 15 to 25.
  hero->StatsInfo.power = 1;
  enemy->healthFactor = 1;
  for (int i = 0; i < 40; ++i) {
    // Refilled before each hit: 40 hits of up to 25 could take the whole 1000, and the loss is
    // measured from 1000.
    enemy->Health = 1000;
    enemy->OnHurt(hero, Weapon(2), Vector3(0), Vector3(0), 0, true);
    const float taken = 1000 - enemy->Health;
    ASSERT_GE(taken, 15);
    ASSERT_LE(taken, 25);
  }
  struct Case {
    std::vector<int> answers;
    float most;
    float least;
  };
  // The lowest roll is 15, so a cap of 5 always gives exactly 5. Two shields that answer -1 leave
  // the band of 15 to 25, and a single 0 absorbs everything although its neighbours answer 5 and
  // 3.
  for (const Case& c : {Case{{-1, 5}, 5, 5}, Case{{-1, -1}, 25, 15}, Case{{5, 0, 3}, 0, 0}}) {
    enemy->shields.clear();
    for (int answer : c.answers) AddShield(*enemy, answer);
    enemy->Health = 1000;
    enemy->OnHurt(hero, Weapon(2), Vector3(0), Vector3(0), 0, true);
    EXPECT_LE(1000 - enemy->Health, c.most);
    EXPECT_GE(1000 - enemy->Health, c.least);
  }
}

TEST_F(AgentTest, AnAmountTakesAtLeastOneThroughArmourAndTheHeroIsSparedJustAfterAHit) {
  // Armour 3 exceeds the amount of 0.5, so the least loss of 1 applies and 10 becomes 9.
  enemy->StatsInfo.armor = 3;
  enemy->Health = 10;
  enemy->OnHurt(hero, 0.5f, Vector3(0), Vector3(0), 0, true);
  EXPECT_FLOAT_EQ(enemy->Health, 9);
  // Ends any protection left from the start, so that the first hit below counts and only the
  // second one is spared.
  hero->InvincibleDuration = 0;
  Advance(0.5f);
  const float before = hero->Health;
  hero->OnHurt(enemy, Weapon(5), Vector3(0), Vector3(0), 0, true);
  EXPECT_FLOAT_EQ(hero->Health, before - 1);  // The hero's side always loses exactly 1 to a weapon.
  // No time passes between the two hits, so this one falls within the protection that the first
  // one gave.
  hero->OnHurt(enemy, Weapon(5), Vector3(0), Vector3(0), 0, true);
  EXPECT_FLOAT_EQ(hero->Health, before - 1);
}

TEST_F(AgentTest, AKillWithoutDropLeavesNothingAndTheBodyReturnsToThePoolClean) {
  const int kills = world->LevelKillEnemyCount;
  // This, the freeze and the push of the killing hit are traces of the first life that the reused
  // body must not show.
  enemy->isDieToThin = true;
  enemy->ToFreeze(5);
  enemy->OnHurt(hero, 1e6f, Vector3(0), Vector3(0, 0, 1), 0, false);
  EXPECT_TRUE(enemy->IsDroppingOff);
  EXPECT_EQ(world->LevelKillEnemyCount, kills + 1);
  EXPECT_EQ(world->PendingDropCount(), 0);
  // A forced destroy of the same life reports nothing more, and a reused body starts clean.
  enemy->ForceDestroy();
  EXPECT_EQ(world->LevelKillEnemyCount, kills + 1);
  Step(2);
  Ref<Agent> again = SpawnEnemy(102, Vector3(-6, 0, 0));
  // The checks below mean something only on the same body. A newly built one would pass them
  // anyway.
  ASSERT_EQ(again.Get(), enemy.Get());
  EXPECT_TRUE(again->IsAliving());
  EXPECT_FLOAT_EQ(again->freezeDuration, 0);
  EXPECT_EQ(again->KnockbackVelocity, Vector3(0));
  EXPECT_FLOAT_EQ(again->Object().LocalScale().y, 1);
  EXPECT_FALSE(again->freezeFX);
  Step(2);
  EXPECT_TRUE(again->ORCAAgent);
}

TEST_F(AgentTest, AnEnemyCulledAndSpawnedAgainInOneFrameKeepsOneCrowdAgent) {
  // Gives the enemy time to join the crowd, so that the count below includes it.
  Step(2);
  Ref<AgentManager> crowd = AgentManager::Instance();
  const int agents = crowd->Simulation().AgentCount();
  // No step may come between the destroy and the spawn: the test is about both falling in one
  // frame.
  enemy->ForceDestroy();
  Ref<Agent> again = SpawnEnemy(102, Vector3(0, 0, 8));
  ASSERT_EQ(again.Get(), enemy.Get());
  Step(2);
  EXPECT_TRUE(again->ORCAAgent);
  // An agent left over from the first life would make the count one higher.
  EXPECT_EQ(crowd->Simulation().AgentCount(), agents);
  // And it moves toward the hero.
  const float start = glm::distance(again->FeetPosition(), hero->FeetPosition());
  Advance(1);
  EXPECT_LT(glm::distance(again->FeetPosition(), hero->FeetPosition()), start);
}

TEST_F(AgentTest, AFrozenEnemyStandsAndAKnockedBackOneSlidesThenSteersAgain) {
  Step(2);
  enemy->ToFreeze(1);
  const Vector3 at = enemy->FeetPosition();
  Advance(0.5f);
  EXPECT_EQ(enemy->FeetPosition(), at);
  EXPECT_FALSE(enemy->ORCAAgent->navigationEnabled);
  // Half a second and this one make 1.5, past the freeze of 1.
  Advance(1);
  EXPECT_TRUE(enemy->ORCAAgent->navigationEnabled);
  // A killing hit throws the body; a living one is pushed only by a weapon with knock-back.
  WeaponInfo push = Weapon(0);
  // The weapon has no power, so the enemy lives and the push comes from the knock-back. The
  // direction is one unit along x, so x carries the full speed.
  push.knockback = 3;
  enemy->OnHurt(hero, push, Vector3(0), Vector3(1, 0, 0), 0, true);
  EXPECT_FLOAT_EQ(enemy->KnockbackVelocity.x, StaticDatas->PlayerForceFactor + 3);
  const float x = enemy->FeetPosition().x;
  Step(3);
  EXPECT_GT(enemy->FeetPosition().x, x);
  StepUntil([&] { return enemy->ORCAAgent && enemy->ORCAAgent->navigationEnabled; }, 5);
  EXPECT_EQ(enemy->KnockbackVelocity, Vector3(0));
}

TEST_F(AgentTest, ContactDamageIsStrictAtTheEdgeOfReach) {
  hero->InvincibleDuration = 0;
  Advance(0.5f);
  // The next lines leave this enemy as the only one that can touch the hero, and take it out of
  // the crowd so that steering does not move it from the distance set below.
  world->currentEnemies.clear();
  world->currentEnemies[enemy->UniqueId()] = enemy;
  enemy->ToFreeze(0);
  AgentManager::Instance()->RemoveAgent(enemy);
  Step(2);
  // Contact counts from body to body, so both radii add to the attack's own reach. The hero is
  // unhurt 0.01 beyond this distance and hurt 0.05 within it.
  const float reach = enemy->AttackMaxRadius + enemy->BodyRadius + hero->BodyRadius;
  const float before = hero->Health;
  enemy->Object().SetPosition(hero->FeetPosition() + Vector3(reach + 0.01f, 0, 0));
  Step();
  EXPECT_FLOAT_EQ(hero->Health, before);
  enemy->Object().SetPosition(hero->FeetPosition() + Vector3(reach - 0.05f, 0, 0));
  Step();
  EXPECT_LT(hero->Health, before);
}

TEST_F(AgentTest, EveryLifeOfAPooledBodyHasOneShadow) {
  enemy->shadow = Prefab::Find("Effects/Frost");
  for (int life = 0; life < 3; ++life) {
    enemy->ForceDestroy();
    Step();
    // The same body must come back each time, since a shadow left from an earlier life would show
    // only there, as a second child.
    ASSERT_EQ(SpawnEnemy(102, Vector3(5, 0, 0)).Get(), enemy.Get());
    int shadows = 0;
    for (const Ref<SceneObject>& child : enemy->Object().Children())
      shadows += child->Name() == "Frost" ? 1 : 0;
    EXPECT_EQ(shadows, 1) << "life " << life;
  }
}

TEST_F(AgentTest, AKnockedBackEnemyThatRunsIntoAnotherStopsAndHandsOnHalf) {
  Ref<Agent> other = SpawnEnemy(102, Vector3(7, 0, 0));
  Step(2);
  other->ToFreeze(10);  // Stands where it is, out of the pass.
  enemy->Object().SetPosition(other->FeetPosition() - Vector3(0.9f, 0, 0));
  // The body and its crowd agent each hold a position, so both are moved together.
  enemy->ORCAAgent->position = enemy->FeetPosition();
  const Vector3 at = enemy->FeetPosition();
  enemy->ToKnockback(Vector3(60, 0, 0));
  Step();
  // The blocked step does not move the enemy at all, not even part of the way.
  EXPECT_EQ(enemy->FeetPosition(), at);
  // The other one ends up about twice as fast as the enemy. With 30 handed on and 15 kept, for
  // example, both checks hold, as 15 is below the limit of 18.
  EXPECT_NEAR(glm::length(other->KnockbackVelocity), glm::length(enemy->KnockbackVelocity) * 2, 0.5f);
  EXPECT_LT(glm::length(enemy->KnockbackVelocity), 60 * 0.3f);
}

TEST_F(AgentTest, AFrozenEnemyThatDiesTakesItsFrostAndHaloWithIt) {
  Step(2);
  enemy->ToFreeze(5);
  enemy->InvincibleDuration = 5;
  enemy->InvincibleEffect = Prefab::Find("Effects/Frost");
  Step(2);
  ASSERT_TRUE(enemy->freezeFX && enemy->invincibleFX);
  // Copies, because the death clears the enemy's own references and the effects are still to be
  // checked.
  const Ref<SceneObject> effects[] = {enemy->freezeFX, enemy->invincibleFX};
  // Protection has to end before the hit, or the enemy would survive it. The halo is still there,
  // as no step has run since.
  enemy->InvincibleDuration = 0;
  enemy->OnHurt(hero, 1e6f, enemy->BodyPosition(), Vector3(0), 0, true);
  ASSERT_FALSE(enemy->IsAliving());
  // While the body dissolves nothing of them stays on the ground.
  Step();
  for (const Ref<SceneObject>& effect : effects) {
    EXPECT_FALSE(effect->IsActiveInHierarchy());
    EXPECT_FALSE(GamePoolManager::instance->IsSpawned(effect));
  }
  EXPECT_FALSE(enemy->freezeFX || enemy->invincibleFX);
}

}  // namespace
}  // namespace drevomil
