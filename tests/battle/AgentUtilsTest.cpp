// The target queries that pick among the actors of the battle.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/AgentUtils.h"
#include "battle/GameWorld.h"
#include "core/Layers.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class AgentUtilsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartOn(10001);
    hero = world->CurrentPlayer;
    origin = hero->FeetPosition();
  }

  /// An enemy that stays where it is put.
  Ref<Agent> Enemy(const Vector3& offset) {
    Ref<Agent> enemy = SpawnEnemy(102, offset);
    enemy->ToFreeze(100);
    return enemy;
  }

  Ref<Agent> hero;
  Vector3 origin{0};
};

TEST_F(AgentUtilsTest, TheLongestReachWinsAndTiesGoToTheNearer) {
  struct Case {
    float reachA, reachB, reachC;  // at 5, 10 and 6 units
    float maxDist;
    int expected;  // index, or -1 for none
  };
  const Case cases[] = {
      {20, 30, 25, 50, 1},    // the farther one reaches furthest
      {20, 30, 30, 50, 2},    // same reach: the nearer
      {20, 30, 30, 5.8f, 0},  // only the first is close enough
      {20, 30, 30, 2, -1},
  };
  Ref<Agent> enemies[] = {Enemy({5, 0, 0}), Enemy({-10, 0, 0}), Enemy({0, 0, 6})};
  for (const Case& c : cases) {
    enemies[0]->AttackMaxRadius = c.reachA;
    enemies[1]->AttackMaxRadius = c.reachB;
    enemies[2]->AttackMaxRadius = c.reachC;
    const Ref<Agent> found = AgentUtils::FindActorByAttackRadius(
        hero->BodyPosition(), c.maxDist, Layers->CharacterLayerMask, nullptr, AgentUtils::GroupPlayerId);
    EXPECT_EQ(found.Get(), c.expected < 0 ? nullptr : enemies[c.expected].Get())
        << c.reachA << " " << c.reachB << " " << c.reachC << " within " << c.maxDist;
  }
  // Each weapon aiming at an actor counts as three units farther: three make the nearer one the worse.
  enemies[2]->AimCount = 3;
  EXPECT_EQ(AgentUtils::FindActorByAttackRadius(hero->BodyPosition(), 50, Layers->CharacterLayerMask, nullptr,
                                                AgentUtils::GroupPlayerId)
                .Get(),
            enemies[1].Get());
}

TEST_F(AgentUtilsTest, ABoxFacesItsDirectionAndStartsAtThePosition) {
  Ref<Agent> ahead = Enemy({5, 0, 0});
  Ref<Agent> aside = Enemy({5, 0, 3});
  Ref<Agent> behind = Enemy({-3, 0, 0});
  Ref<Agent> left = Enemy({0, 0, 6});
  Ref<Agent> dead = Enemy({8, 0, 0});
  dead->ForceDead();
  struct Case {
    Vector3 forward;
    float width, front;
    std::vector<Agent*> expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, 2, 10, {ahead.Get()}},
      {{1, 0, 0}, 8, 10, {ahead.Get(), aside.Get()}},
      {{1, 0, 0}, 2, 4, {}},
      {{-1, 0, 0}, 2, 10, {behind.Get()}},
      {{0, 0, 1}, 2, 10, {left.Get()}},
  };
  for (const Case& c : cases) {
    std::vector<Ref<Agent>> found =
        AgentUtils::FindTargetsWithinBox(c.forward, origin, c.width, 2, c.front, Layers->CharacterLayerMask,
                                         nullptr, AgentUtils::GroupPlayerId);
    std::vector<Agent*> got;
    for (const Ref<Agent>& actor : found) got.push_back(actor.Get());
    std::ranges::sort(got);
    std::vector<Agent*> expected = c.expected;
    std::ranges::sort(expected);
    EXPECT_EQ(got, expected) << c.forward.x << "," << c.forward.z << " width " << c.width << " front "
                             << c.front;
  }
  // With no group skipped the hero, standing at the start of the box, is found too, once.
  const std::vector<Ref<Agent>> all =
      AgentUtils::FindTargetsWithinBox({1, 0, 0}, origin, 2, 2, 10, Layers->CharacterLayerMask, nullptr, -1);
  EXPECT_EQ(std::ranges::count(all, hero), 1);
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(AgentUtilsTest, AnActorInTheConeIsSeenUnlessSomethingStandsBetween) {
  Ref<Agent> enemy = Enemy({5, 0, 0});
  const Vector3 eye = hero->BodyPosition();
  struct Case {
    Vector3 forward;
    float distance, angle;
    bool expected;
  };
  const Case cases[] = {
      {{1, 0, 0}, 10, 30, true},
      {{1, 0, 1}, 10, 30, false},  // 45 degrees off
      {{1, 0, 1}, 10, 50, true},
      {{1, 0, 0}, 4, 30, false},
  };
  for (const Case& c : cases) {
    float lessAngle = -1;
    EXPECT_EQ(AgentUtils::CheckTargetInAngleDistance(enemy.Get(), eye, c.forward, c.distance, c.angle, true,
                                                     lessAngle),
              c.expected)
        << c.forward.z << " " << c.distance << " " << c.angle;
    EXPECT_NEAR(lessAngle, c.expected ? glm::degrees(std::atan2(c.forward.z, c.forward.x)) : c.angle, 0.01f);
  }
  float lessAngle = 0;
  EXPECT_FALSE(AgentUtils::CheckTargetInAngleDistance(nullptr, eye, {1, 0, 0}, 10, 30, false, lessAngle));
  EXPECT_EQ(lessAngle, 30);

  // A wall between hides the actor from the line test; a part of the actor's own does not.
  Ref<SceneObject> part = Build(R"({"components": {"SphereCollider": {"radius": 0.4}}})", &enemy->Object());
  part->SetLayer(Layers->BodyPartLayer);
  part->SetPosition(enemy->BodyPosition() - Vector3(0.8f, 0, 0));
  EXPECT_TRUE(AgentUtils::CheckTargetInAngleDistance(enemy.Get(), eye, {1, 0, 0}, 10, 30, true, lessAngle));
  Ref<SceneObject> wall = Build(R"({"components": {"BoxCollider": {"size": [0.5, 4, 4]}}})");
  wall->SetLayer(Layers->CoverLayer);
  wall->SetPosition(origin + Vector3(2.5f, 0, 0));
  EXPECT_FALSE(AgentUtils::CheckTargetInAngleDistance(enemy.Get(), eye, {1, 0, 0}, 10, 30, true, lessAngle));
  EXPECT_TRUE(AgentUtils::CheckTargetInAngleDistance(enemy.Get(), eye, {1, 0, 0}, 10, 30, false, lessAngle));
}

}  // namespace
}  // namespace drevomil
