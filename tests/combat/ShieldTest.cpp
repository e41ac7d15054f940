// The three kinds of shield and how an actor asks them.
#include <gtest/gtest.h>

#include "combat/ShieldChargeOrigin.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

// The charge light prefab is written for every test, since the charged shields name it as their
// origin. The attacker stands 4 ahead of the hero, on the side that an angled shield covers.
class ShieldTest : public CombatTest {
 protected:
  void OnLaunch() override {
    CombatTest::OnLaunch();
    WriteContent("Bullets/Light.json", R"({"components": {"ShieldChargeOrigin": {}}})");
    attacker = StillEnemy(Vector3(0, 0, 4));
  }

  /// A hit on the hero from the attacker; true when it got through.
  bool HitHero() {
    const float before = hero->Health;
    // Invincibility and the time of the last hurt are reset before each blow, so that a blow which
    // does no harm was stopped by a shield and not by the hero's own grace period.
    hero->InvincibleDuration = 0;
    hero->lastHurtTime = -1e9f;
    hero->OnHurt(attacker, *Record(), hero->BodyPosition(), kForward, 0, true);
    return hero->Health < before;
  }

  Ref<Agent> attacker;
};

TEST_F(ShieldTest, ASimpleShieldCountsWindowsNotHits) {
  // Times in the record are in milliseconds: 1000 gives a window of one second. The first hit
  // opens it and a hit after 0.5 falls in the same window at no cost. At 1.1 it has closed, with
  // one of the two charges left.
  auto info = Record();
  info->clampDamage = 0;
  info->shieldInvulTime = 1000;
  info->charges = 2;
  Ref<Bullet> shield = Fire("Bell", R"({"isShield": true})", info, hero->FeetPosition());
  EXPECT_EQ(shield->OnShieldHanlder(attacker), 0);
  Advance(0.5f);
  EXPECT_EQ(shield->OnShieldHanlder(attacker), 0);
  Advance(0.6f);
  EXPECT_FALSE(shield->IsShieldActived());
  // The second window; when it runs out, the shield is gone from the list.
  EXPECT_FALSE(HitHero());
  // The blow on the hero opened the second and last window, so once this second has passed the
  // shield ends and the next blow does harm.
  Advance(1.1f);
  EXPECT_TRUE(shield->IsEnding());
  EXPECT_TRUE(hero->shields.empty());
  EXPECT_TRUE(HitHero());
}

TEST_F(ShieldTest, AShieldWithACapAnswersItsCap) {
  auto info = Record();
  // The cap is the answer itself: 5 is the damage that may pass, while 0 in the other tests means
  // that nothing does.
  info->clampDamage = 5;
  info->charges = 1;
  Ref<Bullet> shield = Fire("Cap", R"({"isShield": true})", info, hero->FeetPosition());
  EXPECT_EQ(shield->OnShieldHanlder(attacker), 5);
  EXPECT_EQ(shield->OnShieldHanlder(attacker), 5);
}

TEST_F(ShieldTest, TheFirstAbsorbingAnswerEndsTheAskingAndEveryAskedShieldCounts) {
  // Each shield joins the hero's list when it is made, so the order of these calls is the order in
  // which the hero asks them.
  const auto shield = [&](int answer) {
    Ref<FixedShield> made = Make<FixedShield>();
    made->answer = answer;
    hero->OnShieldSpawned(Ref<IShield>(made.Get(), made->GetLifetime()));
    return made;
  };
  Ref<FixedShield> capping = shield(10);
  Ref<FixedShield> absorbing = shield(0);
  Ref<FixedShield> after = shield(3);
  EXPECT_FALSE(HitHero());
  // An answer of 10 limits the damage but does not end the asking. The 0 from the next shield
  // does, so the third is never reached.
  EXPECT_EQ(capping->asked, 1);
  EXPECT_EQ(absorbing->asked, 1);
  EXPECT_EQ(after->asked, 0);
}

TEST_F(ShieldTest, AChargedShieldLightsOneOriginACycleAndSpendsTheLastLitFirst) {
  auto info = Record();
  info->amount = 3;
  info->charges = 2;
  info->interval = 1000;
  info->shieldInvulTime = 100;
  info->clampDamage = 0;
  // The hero's own amount is set to zero, so that the number of origins comes from the record's 3
  // alone.
  hero->StatsInfo.amount = 0;
  Ref<Bullet> manager =
      Fire("Shell", R"({"isChargedShieldManager": true, "shieldChargeOriginPrefab": "Bullets/Light"})", info,
           hero->FeetPosition());
  ASSERT_EQ(manager->ShieldChargeOrigins().size(), 3u);
  EXPECT_EQ(manager->ShieldCharges(), 2);
  Advance(3.1f);
  // The shield starts with 2 charges. In 3.1 seconds the interval of 1000 passes three times, and
  // each pass lights one origin worth 2 more, which makes 8.
  EXPECT_EQ(manager->ShieldCharges(), 2 + 3 * 2);
  const auto& origins = manager->ShieldChargeOrigins();
  // Each answered hit in its own window spends one charge of the last lit origin.
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_EQ(manager->OnShieldHanlder(attacker), 0);
    // The wait of 0.15 outlasts the window of 100 milliseconds; hits closer together would share a
    // charge.
    Advance(0.15f);
  }
  // Three hits take both charges of the last origin and one of the middle one. That leaves 0 + 1 +
  // 2 on the origins, and with the 2 charges from the start the total is 5.
  EXPECT_EQ(origins[2]->RemainChargeTimes, 0);
  EXPECT_EQ(origins[1]->RemainChargeTimes, 1);
  EXPECT_EQ(origins[0]->RemainChargeTimes, 2);
  EXPECT_EQ(manager->ShieldCharges(), 5);
}

TEST_F(ShieldTest, AChargedShieldIgnoresBlowsFromBehindAndWhenSpent) {
  auto info = Record();
  info->amount = 1;
  info->charges = 1;
  info->clampDamage = 0;
  Ref<Bullet> manager = Fire(
      "Front",
      R"({"isChargedShieldManager": true, "chargedShieldAngle": 90, "shieldChargeOriginPrefab": "Bullets/Light"})",
      info, hero->FeetPosition());
  hero->Object().SetRotation(LookRotation(kForward));
  Ref<Agent> behind = StillEnemy(Vector3(0, 0, -4));
  // An answer of -1 means that the shield takes no part in the blow. The one behind is asked
  // first: had it spent the single charge, the attacker in front would not get a 0 next.
  EXPECT_EQ(manager->OnShieldHanlder(behind), -1);
  EXPECT_EQ(manager->OnShieldHanlder(attacker), 0);
  Advance(0.1f);
  EXPECT_EQ(manager->ShieldCharges(), 0);
  EXPECT_EQ(manager->OnShieldHanlder(attacker), -1);
}

TEST_F(ShieldTest, AChargedShieldThrowsBackWithoutTheWeaponsCallbackAndReturnsItsOriginsWhenItEnds) {
  WriteContent("Bullets/Spike.json",
               R"({"components": {"Bullet": {"bulletPathType": "Static", "isForever": true}}})");
  auto info = Record();
  info->amount = 2;
  info->charges = 1;
  int called = 0;
  Ref<Bullet> manager = Fire("Spiky",
                             R"({"isChargedShieldManager": true, "shieldChargeOriginPrefab": "Bullets/Light",
                                 "isChargeShieldBounceBullet": true, "BounceBulletPrefab": "Bullets/Spike"})",
                             info, hero->FeetPosition());
  manager->OnBulletDestroy = [&](Ref<Bullet>) { ++called; };
  // The list is copied because the manager empties its own when it ends, and the test still has to
  // look at each origin.
  const std::vector<Ref<ShieldChargeOrigin>> origins = manager->ShieldChargeOrigins();
  manager->OnShieldHanlder(attacker);
  Ref<Bullet> spike;
  // The thrown bullet is not returned by any call, so it is found as the one in the pool that is
  // not the manager.
  for (Ref<Bullet> bullet : BatchPool<Bullet>::All()) {
    if (bullet.Get() != manager.Get()) spike = bullet;
  }
  ASSERT_TRUE(spike);
  // The spike must fly toward the attacker, who stands straight ahead; 0.99 allows about 8 degrees
  // of error.
  EXPECT_GT(dot(spike->Object().Forward(), kForward), 0.99f);
  spike->ToDestroy();
  // The spike ends first and must leave the counter at 0, which shows that it was not given the
  // manager's callback. The manager's own end then raises it to 1.
  EXPECT_EQ(called, 0);
  manager->ToDestroy();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(manager->ShieldChargeOrigins().empty());
  for (const auto& origin : origins) EXPECT_FALSE(origin->Object().IsActiveSelf());
  EXPECT_TRUE(hero->shields.empty());
}

TEST_F(ShieldTest, AManagerWithoutOriginsTakesAnUpgradeQuietly) {
  auto info = Record();
  info->amount = 0;
  info->charges = 1;
  Ref<Bullet> manager =
      Fire("Empty", R"({"isChargedShieldManager": true, "shieldChargeOriginPrefab": "Bullets/Light"})", info,
           hero->FeetPosition());
  // The bullet works from this same record, so the change is made in place and then announced.
  // With no origins yet, a new charge count must change nothing; raising the amount to 1 then
  // builds the first.
  info->charges = 3;
  manager->OnInfoChanged();
  EXPECT_TRUE(manager->ShieldChargeOrigins().empty());
  info->amount = 1;
  manager->OnInfoChanged();
  EXPECT_EQ(manager->ShieldChargeOrigins().size(), 1u);
}

TEST_F(ShieldTest, AShieldWeaponFreezesItsAttackerOnAQuarterOfHits) {
  auto info = Record();
  info->chance = 0.25f;
  info->clampDamage = 4;
  WriteContent("Bullets/Still.json",
               R"({"components": {"Bullet": {"bulletPathType": "Static", "isForever": true}}})");
  Ref<BulletAgent> weapon =
      Mount(R"({"bulletPrefab": "Bullets/Still", "isShield": true, "isShieldFreeze": true})", info);
  int frozen = 0;
  for (int hit = 0; hit < 400; ++hit) {
    // The freeze is cleared before each hit, so that every hit is judged alone and an earlier
    // freeze is not counted twice.
    attacker->freezeDuration = 0;
    // The cap of 4 is answered on every hit, whether or not the attacker is frozen by it.
    EXPECT_EQ(weapon->OnShieldHanlder(attacker), 4);
    if (attacker->freezeDuration > 0) {
      ++frozen;
      EXPECT_FLOAT_EQ(attacker->freezeDuration, 3);
    }
  }
  // At a chance of 0.25, 400 hits should freeze about 100 times with a standard deviation near
  // 8.7, so a margin of 30 leaves room for about three and a half deviations.
  EXPECT_NEAR(frozen, 100, 30);
}

}  // namespace
}  // namespace drevomil
