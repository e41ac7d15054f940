// The driver's frame: clocks, the hero's movement against walls, regeneration and the dead zones.
#include <gtest/gtest.h>

#include "battle/Agent.h"
#include "battle/BodyPart.h"
#include "battle/GameWorld.h"
#include "battle/Unit.h"
#include "core/Layers.h"
#include "data/GameDataManager.h"
#include "support/battle/BattleTest.h"

namespace drevomil {
namespace {

class HeroFrameTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    StartOn(10001);
    hero = world->CurrentPlayer;
  }
  Ref<Agent> hero;
};

TEST_F(HeroFrameTest, ClocksStandStillWhileSuspendedAndTheBattleClockOnlyRunsWhilePlaying) {
  const float duration = world->BattleDuration;
  const float played = GameDataManager->TotalPlayDuration;
  // Suspending stops the battle clock but not the total play time, which goes on counting.
  world->IsSuspended = true;
  Advance(1);
  EXPECT_FLOAT_EQ(world->BattleDuration, duration);
  EXPECT_GT(GameDataManager->TotalPlayDuration, played);
  world->IsSuspended = false;
  // An open level-up panel is a milder stop than suspension: the game clock runs on while the
  // battle clock waits for Playing.
  battlePort.state = GameState::LevelUp;
  const float game = world->GameTime;
  Advance(1);
  EXPECT_FLOAT_EQ(world->BattleDuration, duration);
  EXPECT_GT(world->GameTime, game);
  battlePort.state = GameState::Playing;
}

TEST_F(HeroFrameTest, TheStickMovesTheHeroByItsLengthAndAWallStopsHimShort) {
  struct Case {
    float strength;
    float expected;
  };
  // The stick's length scales the speed and is not normalised: 0.5 must cover half of Speed() in
  // the one second.
  for (const Case& c : {Case{1, 1}, Case{0.5f, 0.5f}, Case{0, 0}}) {
    hero->Object().SetPosition(Vector3(0));
    world->TouchJoystickDir = Vector3(0, 0, c.strength);
    Advance(1);
    EXPECT_NEAR(hero->FeetPosition().z, hero->Speed() * c.expected, 0.2f) << c.strength;
  }
  // A wall ahead.
  hero->Object().SetPosition(Vector3(0));
  Build(R"({"position": [0, 1, 3], "layer": "Cover", "components": {"BoxCollider": {"size": [6, 2, 1]}}})");
  world->TouchJoystickDir = Vector3(0, 0, 1);
  Advance(2);
  // The wall is centred at z 3 and 1 deep, so its near face is at 2.5. The hero's centre stops his
  // body radius short of that, less a gap of 0.1.
  EXPECT_NEAR(hero->FeetPosition().z, 3 - 0.5f - hero->BodyRadius - 0.1f, 0.15f);
  world->TouchJoystickDir = Vector3(0);
}

TEST_F(HeroFrameTest, RegenerationCarriesItsFractionFromTickToTick) {
  hero->StatsInfo.regen = 0.4f;
  // Ten points below the maximum, so that the cap cannot hide what is regained.
  hero->Health = hero->MaxHealth() - 10;
  hero->InvincibleDuration = 100;  // Nothing hurts him meanwhile.
  const float start = hero->Health;
  // 0.4 a second over 3.05 seconds makes about 1.2: one whole point is granted and the rest is
  // carried on. Dropping the fraction at each tick would grant nothing at all.
  Advance(3.05f);
  EXPECT_FLOAT_EQ(hero->Health, start + 1);
}

TEST_F(HeroFrameTest, ADeadZoneKillsTheOwnerOfASolidBodyPartThatTouchesIt) {
  Build(
      R"({"tag": "DeadZone", "position": [0, 0, 20], "components": {"BoxCollider": {"size": 4, "isTrigger": true}}})");
  // SetUp has already begun a battle, so it has to be left and started again for the new zone to
  // be found.
  Leave();
  StartOn(10001);  // The zones of the scene are armed at set-up.
  Ref<Agent> owned = SpawnEnemy(102, Vector3(0, 0, 10));
  Ref<Agent> loose = SpawnEnemy(102, Vector3(2, 0, 10));
  const char* part = R"({"components": {"SphereCollider": {"radius": 0.3}, "BodyPart": {}}})";
  Build(part, &owned->Object())->GetComponent<BodyPart>()->Owner = owned;
  // On the body-part layer, but leading to no actor: neither a part with an owner nor an actor itself.
  Build(part, &loose->Object());
  // The zone is a cube of 4 centred on z 20, so x -1 and x 1 both lie inside it. The two enemies
  // carry the same part and differ only in its Owner, which is what decides who dies.
  owned->Object().SetPosition(Vector3(-1, 0, 20));
  loose->Object().SetPosition(Vector3(1, 0, 20));
  Step(3);
  EXPECT_FALSE(owned->IsAliving());
  EXPECT_TRUE(owned->IsDroppingOff);
  EXPECT_TRUE(loose->IsAliving());
}

}  // namespace
}  // namespace drevomil
