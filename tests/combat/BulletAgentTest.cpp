// The firing cycle of a weapon: its cadence, its aim patterns, and its life on its owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/BattlePort.h"
#include "combat/BulletTargetArea.h"
#include "core/GameHelper.h"
#include "engine/assets/ContentError.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

// These bullets neither move nor end, so the number of live bullets is also the number of shots
// fired so far.
constexpr char kStill[] = R"({"bulletPathType": "Static", "isForever": true})";

class BulletAgentTest : public CombatTest {
 protected:
  void OnLaunch() override {
    // The base fixture launches first; the template is then in place for the weapons below, which
    // name it as their bulletPrefab.
    CombatTest::OnLaunch();
    WriteContent("Bullets/Still.json", std::string(R"({"components": {"Bullet": )") + kStill + "}}");
  }

  /// The battle times at which bullets appeared, over some seconds.
  std::vector<float> ShotTimes(float seconds) {
    std::vector<float> times;
    int seen = LiveBullets();
    const float end = world->GameTime + seconds;
    while (world->GameTime < end) {
      Step();
      // A frame that brings three new bullets adds its time three times. The count is never
      // lowered, so this works only with bullets that stay alive.
      for (int now = LiveBullets(); seen < now; ++seen) times.push_back(world->GameTime);
    }
    return times;
  }

  /// The yaw of every live bullet, in order of spawning, relative to the hero's facing.
  std::vector<float> Yaws() {
    std::vector<float> yaws;
    const float facing = EulerAngles(hero->Orientation()).y;
    for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) {
      // DeltaAngle keeps the difference within half a turn, so a shot at 270 degrees reads as -90.
      // Rounding noise below 0.001 is turned into a plain 0.
      float yaw = DeltaAngle(facing, EulerAngles(bullet->Object().Rotation()).y);
      yaws.push_back(std::abs(yaw) < 1e-3f ? 0 : yaw);
    }
    return yaws;
  }
};

TEST_F(BulletAgentTest, BurstsRepeatOnTheCycleLessOneShotInterval) {
  auto info = Record();
  info->interval = 1000;
  info->amount = 3;
  info->repeatInterval = 100;
  // The cooldown scales the interval, so 1 leaves the cycle at 1000 ms. Three repeat intervals of
  // 100 ms come off it, which leaves a rest of 0.7 s after the shot at 0.2 s.
  hero->StatsInfo.cooldown = 1;
  Mount(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true})", info);
  const std::vector<float> times = ShotTimes(2.2f);
  ASSERT_GE(times.size(), 6u);
  // Shots at 0, 0.1 and 0.2 s; the next burst at 0.9 s, since the rest is the cycle less three intervals.
  const float expected[] = {0, 0.1f, 0.2f, 0.9f, 1.0f, 1.1f};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(times[i] - times[0], expected[i], 1.5f * kFrameSeconds) << "shot " << i;
}

TEST_F(BulletAgentTest, WithoutARepeatIntervalABurstLeavesInOneFrame) {
  auto info = Record();
  info->amount = 4;
  Mount(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true})", info);
  const std::vector<float> times = ShotTimes(0.5f);
  ASSERT_EQ(times.size(), 4u);
  // ShotTimes notes one time for all the bullets of a frame, so equal first and last times mean
  // that all four came together.
  EXPECT_EQ(times.front(), times.back());
}

TEST_F(BulletAgentTest, ABurstOfNothingFiresNothingAndKeepsItsCycle) {
  auto info = Record();
  info->amount = 0;
  info->repeatInterval = 100;
  Ref<BulletAgent> weapon = Mount(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true})", info);
  EXPECT_TRUE(ShotTimes(2).empty());
  // An empty burst must not end the firing loop, or a later upgrade of the amount would find the
  // weapon dead.
  EXPECT_TRUE(weapon->IsRunning());
  EXPECT_TRUE(TakeErrors().empty());
}

struct YawCase {
  const char* name;
  // Weapon fields without outer braces, pasted into the JSON after a comma.
  const char* fields;
  int amount;
  // Expected yaws in degrees from the hero's facing, in order of spawning. The length is also the
  // number of bullets expected, which can exceed the amount.
  std::vector<float> yaws;
};

class BulletAgentYawTest : public BulletAgentTest, public testing::WithParamInterface<YawCase> {};

TEST_P(BulletAgentYawTest, ShotsTurnByThePattern) {
  auto info = Record();
  info->amount = GetParam().amount;
  Mount(
      std::string(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true, )") + GetParam().fields + "}",
      info);
  Step(3);
  const std::vector<float> yaws = Yaws();
  // The count must match exactly, so this also shows that no second burst has fired yet.
  ASSERT_EQ(yaws.size(), GetParam().yaws.size());
  for (std::size_t i = 0; i < yaws.size(); ++i) {
    // The difference is taken around the circle, since a pattern's -270 and a measured 90 are the
    // same direction.
    EXPECT_NEAR(DeltaAngle(yaws[i], GetParam().yaws[i]), 0, 0.01f) << "shot " << i;
  }
}

// Around divides the circle by the amount: 360 / 4 = 90 degrees a shot. Fan alternates sides, with
// multiples 0, 1, -1, 2 and -2 of 15 degrees. Steps adds the shot's index times 10 to an entry of
// bulletYAngles: 0 + 0, 10 + 5, then 20 + 0. Mirrors adds a turned copy of the shot for each
// angle, so an amount of 1 gives three bullets.
INSTANTIATE_TEST_SUITE_P(
    Patterns, BulletAgentYawTest,
    testing::Values(
        YawCase{"Around", R"("isBulletAround": true)", 4, {0, -90, -180, -270}},
        YawCase{"Fan", R"("isBulletYAngleAround": true, "bulletYAngleStep": 15)", 5, {0, 15, -15, 30, -30}},
        YawCase{"Steps", R"("bulletYAngleStep": 10, "bulletYAngles": [0, 5])", 3, {0, 15, 20}},
        YawCase{"Mirrors", R"("bulletMirrorAngles": [-30, 30])", 1, {0, -30, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletAgentTest, AccumulatedYawTurnsOneStepABurstAndWraps) {
  auto info = Record();
  info->interval = 100;
  Mount(
      R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true, "isBulletYAngleAccumulation": true, "bulletYAngleStep": 100})",
      info);
  // At an interval of 100 ms, bursts fall at 0, 0.1, 0.2 and 0.3 s, so 0.45 s leaves room for the
  // four that are checked.
  ShotTimes(0.45f);
  const std::vector<float> yaws = Yaws();
  ASSERT_GE(yaws.size(), 4u);
  const float expected[] = {0, 100, -160, -60};  // 0, 100, 200 and 300 degrees.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(DeltaAngle(yaws[i], expected[i]), 0, 0.01f) << "burst " << i;
}

TEST_F(BulletAgentTest, AStartDelayFiresOnlyInItsFrameOfTheCycle) {
  auto info = Record();
  Mount(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true, "startupDelay": 0.1})", info);
  // The limit of 70 frames is longer than the cycle of 61, so the firing frame comes round at
  // least once wherever the frame counter stands at the start.
  for (int frame = 0; frame < 70 && LiveBullets() == 0; ++frame) Step();
  ASSERT_EQ(LiveBullets(), 1);
  // 0.1 s of 0.02 s steps is the fifth frame of every 61.
  EXPECT_EQ(GameHelper::GameFrameCount() % 61, 5);
}

TEST_F(BulletAgentTest, NoBurstStartsWhileTheWorldIsSuspended) {
  auto info = Record();
  Mount(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true})", info);
  Step(2);
  ASSERT_EQ(LiveBullets(), 1);
  battlePort.state = GameState::Playing;
  world->IsSuspended = true;
  Advance(3);
  EXPECT_EQ(LiveBullets(), 1);
  world->IsSuspended = false;
  Advance(0.25f);
  // Exactly one more: the burst that was held back comes soon after the suspension ends, without a
  // pile of missed ones behind it.
  EXPECT_EQ(LiveBullets(), 2);
}

TEST_F(BulletAgentTest, AnUpgradeReachesTheLastBulletAtOnceAndTheNextBurst) {
  auto info = Record();
  info->interval = 1000;
  Ref<BulletAgent> weapon = Mount(R"({"bulletPrefab": "Bullets/Still"})", info);
  Step(2);
  ASSERT_TRUE(weapon->LastBullet());
  info->area = 2;
  info->interval = 500;
  // The test edits the very record that it gave to the weapon. This call is what carries the new
  // values on to a bullet that has already been fired.
  weapon->OnInfoChanged();
  EXPECT_EQ(weapon->LastBullet()->Object().LocalScale(), kOne * 2.f);
  // The interval of 500 ms becomes 0.5 s and is scaled by the hero's cooldown.
  EXPECT_FLOAT_EQ(weapon->LastBullet()->OverlapsDamageInterval, (hero->StatsInfo.cooldown + 0) * 0.5f);
}

TEST_F(BulletAgentTest, AWeaponOnItsOrbitRootEndsWithItsOwner) {
  auto info = Record();
  Ref<BulletAgent> weapon = Mount(R"({"bulletPrefab": "Bullets/Still", "attachToAroundRoot": true})", info);
  Ref<SceneObject> root = weapon->AroundRoot();
  ASSERT_TRUE(root);
  // The weapon is not below the hero in the hierarchy, so destroying him does not take it along.
  // It has to notice the loss of its owner and remove both itself and its root.
  EXPECT_FALSE(weapon->Object().IsWithin(hero->Object()));
  Destroy(Ref<SceneObject>(&hero->Object()));
  Step(3);
  EXPECT_FALSE(weapon);
  EXPECT_FALSE(root);
}

TEST_F(BulletAgentTest, UnequippingRemovesTheWeaponItsRootAndItsShield) {
  auto info = Record();
  info->ID = 9001;
  Ref<BulletAgent> weapon =
      Mount(R"({"bulletPrefab": "Bullets/Still", "isBulletAround": true, "isShield": true})", info);
  // The record is put among the hero's slots by hand, under the ID that UnequipWeapon is given
  // below.
  hero->slotWeapons.push_back(info);
  Ref<SceneObject> root = weapon->AroundRoot();
  ASSERT_EQ(hero->shields.size(), 1u);
  hero->UnequipWeapon(9001);
  Step(2);
  EXPECT_FALSE(weapon);
  EXPECT_FALSE(root);
  EXPECT_TRUE(hero->shields.empty());
}

TEST_F(BulletAgentTest, AreaWeaponsAimInsideTheirMarkersFromTheFirstShot) {
  WriteContent("Test/Marker.json", R"({"components": {}})");
  auto info = Record();
  Ref<BulletAgent> weapon = Mount(
      R"({"bulletPrefab": "Bullets/Still", "targetType": "Area", "isBulletOneTarget": true, "bulletTargetAreas": ["Test/Marker", "Test/Marker"], "bulletTargetAreaOffset": 5, "bulletTargetAreaRadius": 1})",
      info);
  Step(2);
  ASSERT_EQ(weapon->TargetAreas().size(), 2u);
  ASSERT_TRUE(weapon->TargetAreas()[0]);
  // Two markers of one weapon first orbit in opposite directions.
  EXPECT_EQ(weapon->TargetAreas()[0]->Speed(), -weapon->TargetAreas()[1]->Speed());
  // The first burst already aimed at the first marker.
  const Vector3 marker = weapon->TargetAreas()[0]->Object().Position();
  const Vector3 aim = weapon->LastBullet()->Object().Forward();
  const Vector3 toMarker = Normalized(marker - weapon->Object().Position());
  // Heights are dropped from both directions. A dot product of 0.9 allows about 25 degrees, which
  // leaves room for the marker's movement along its orbit since the shot.
  EXPECT_GT(dot(Normalized(Flat(aim)), Normalized(Flat(toMarker))), 0.9f);
}

TEST_F(BulletAgentTest, RandomTargetsAreDrawnWithoutRepeatUntilAllHaveBeenTaken) {
  std::vector<Ref<Agent>> candidates;
  for (int i = 0; i < 3; ++i)
    candidates.push_back(StillEnemy(Yaw(120.f * static_cast<float>(i)) * Vector3(0, 0, 6)));
  auto info = Record();
  info->amount = 5;
  Mount(R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true, "targetType": "Random"})", info);
  Step(2);
  std::vector<Agent*> targets;
  for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) targets.push_back(bullet->Target.Get());
  ASSERT_EQ(targets.size(), 5u);
  // Five shots share three candidates. The first three must all differ; then a new round begins,
  // so the last two repeat earlier targets but must differ from each other.
  const std::set<Agent*> firstThree(targets.begin(), targets.begin() + 3);
  EXPECT_EQ(firstThree.size(), 3u);
  EXPECT_TRUE(std::ranges::all_of(targets, [](Agent* target) { return target != nullptr; }));
  EXPECT_NE(targets[3], targets[4]);
}

TEST_F(BulletAgentTest, WithNoCandidateARandomOriginLiesWithinReachButNotTooNear) {
  auto info = Record();
  // No enemy is placed here, so every origin is a random one; forty of them sample the ring
  // between the two radii.
  info->amount = 40;
  Mount(
      R"({"bulletPrefab": "Bullets/Still", "isIgnoreAmount": true, "targetType": "Random", "isOriginAtTarget": true,
            "minTargetRadius": 3})",
      info);
  Step(2);
  int seen = 0;
  for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) {
    const Vector3 offset = bullet->Object().Position() - hero->BodyPosition();
    EXPECT_NEAR(offset.y, 0, 1e-4f);
    EXPECT_GE(Length(offset), 3 - 1e-3f);
    EXPECT_LE(Length(offset), hero->AttackMaxRadius + 1e-3f);
    ++seen;
  }
  EXPECT_EQ(seen, 40);
}

TEST_F(BulletAgentTest, BadWeaponTemplatesAreRefusedAtLoad) {
  // The first template has no bulletPrefab. The second aims at areas but lists no
  // bulletTargetAreas.
  const char* bad[] = {
      R"({"components": {"BulletAgent": {}}})",
      R"({"components": {"BulletAgent": {"bulletPrefab": "Bullets/Still", "targetType": "Area"}}})"};
  for (const char* json : bad) {
    WriteContent("Test/BadWeapon.json", json);
    EXPECT_THROW(Prefab::Load("Test/BadWeapon"), ContentError) << json;
    RemoveContent("Test/BadWeapon.json");
  }
}

}  // namespace
}  // namespace drevomil
