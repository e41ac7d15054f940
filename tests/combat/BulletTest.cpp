// A bullet's flight, hits, life and triggers, with stand-in targets that record their hurts.
#include <gtest/gtest.h>

#include "combat/CollisionUtils.h"
#include "core/EventDispatcher.h"
#include "data/Texts.h"
#include "engine/assets/ContentError.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

class BulletTest : public CombatTest {
 protected:
  /// Steps until the bullet has ended, or for at most some seconds.
  void RunOut(const Ref<Bullet>& bullet, float seconds = 10) {
    // The time limit keeps a bullet that never ends from hanging the test. Callers look at
    // IsEnding afterwards to tell which of the two stopped the loop.
    const float end = world->GameTime + seconds;
    while (world->GameTime < end && bullet->IsActiveAndEnabled() && !bullet->IsEnding()) Step();
  }
};

TEST(CollisionUtilsTest, SortsHitsNearestFirstKeepingTiesInOrder) {
  std::vector<RaycastHit> hits(5);
  const float distances[] = {3, 1, 2, 1, 0};
  for (int i = 0; i < 5; ++i) {
    hits[i].distance = distances[i];
    // The point carries the entry's first index, so that the two hits at distance 1 can still be
    // told apart after sorting.
    hits[i].point = Vector3(static_cast<float>(i));
  }
  // The first entry stays out of the sorted range.
  CollisionUtils::Sort(hits, 1, 5, CollisionUtils::CompareHits);
  // First indices in their expected order. Entries 1 to 4 have distances 1, 2, 1 and 0, which sort
  // to 4, 1, 3, 2; entry 0 keeps its place although its distance of 3 is the largest.
  const float order[] = {0, 4, 1, 3, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(hits[i].point.x, i == 0 ? 0 : order[i]) << i;
}

TEST_F(BulletTest, APenetratingBulletIsUsedUpByItsLastHitAndStopsThere) {
  auto info = Record();
  info->penetrating = 3;
  std::vector<Ref<HitProbe>> row;
  // The probes stand 3, 5, 7 and 9 ahead, and three hits are allowed, so the last one must stay
  // unhurt.
  for (int i = 0; i < 4; ++i) row.push_back(Probe(hero->FeetPosition() + Vector3(0, 0, 3 + 2.f * i)));
  Ref<Bullet> bullet = Fire("Pierce", R"({"radius": 0.3})", info, hero->BodyPosition());
  RunOut(bullet);
  EXPECT_EQ(row[0]->hurts.size(), 1u);
  EXPECT_EQ(row[1]->hurts.size(), 1u);
  ASSERT_EQ(row[2]->hurts.size(), 1u);
  EXPECT_TRUE(row[3]->hurts.empty());
  EXPECT_TRUE(bullet->IsEnding());
  // A frame's movement can reach beyond the last hit, so the bullet has to be set at the hit point
  // and not at the end of its step.
  EXPECT_NEAR(bullet->Object().Position().z, row[2]->hurts[0].point.z, 1e-3f);
}

TEST_F(BulletTest, OneTargetIsHitAtMostOncePerInterval) {
  auto info = Record();
  // The low speed keeps the bullet inside the probe for many frames, and the large penetrating
  // value keeps it from being used up by repeated hits. Only damageInterval then limits how often
  // the probe is hurt.
  info->baseSpeed = 0.5f;
  info->penetrating = 100;
  Ref<HitProbe> probe = Probe(hero->FeetPosition() + Vector3(0, 0, 2), 1.5f);
  Fire("Slow", R"({"radius": 0.3, "damageInterval": 0.5})", info, hero->BodyPosition());
  Advance(3);
  ASSERT_GE(probe->hurts.size(), 3u);
  for (std::size_t i = 1; i < probe->hurts.size(); ++i) {
    EXPECT_GE(probe->hurts[i].time - probe->hurts[i - 1].time, 0.5f - 1e-4f);
  }
}

TEST_F(BulletTest, ASweepPassesOverItsOwnersCollider) {
  auto info = Record();
  Ref<HitProbe> probe = Probe(hero->FeetPosition() + Vector3(0, 0, 3));
  // Fired from behind the hero, through him.
  Ref<Bullet> bullet = Fire("Through", R"({"radius": 0.3})", info, hero->BodyPosition() - Vector3(0, 0, 2));
  RunOut(bullet, 2);
  // The path leads through the hero before it reaches the probe. If his own collider counted as a
  // hit, it could use up the bullet and the probe would record nothing.
  EXPECT_EQ(probe->hurts.size(), 1u);
}

struct LifeCase {
  const char* name;
  const char* fields;
  // In milliseconds, where 0 sets no duration: 1500 ends a bullet after 1.5 s.
  float duration;
  bool hitsSomething;
  float endsAt;  ///< Seconds; 0 for a bullet that has not ended after 8.
};

class BulletLifeTest : public BulletTest, public testing::WithParamInterface<LifeCase> {};

TEST_P(BulletLifeTest, EndsWhenItsLifeSays) {
  auto info = Record();
  info->duration = GetParam().duration;
  // At a speed of 1, distance and time have the same number, so a destroyDistance of 3 is reached
  // after 3 s.
  info->baseSpeed = 1;
  if (GetParam().hitsSomething) Probe(hero->FeetPosition() + Vector3(0, 0, 1.5f));
  const float start = world->GameTime;
  Ref<Bullet> bullet = Fire("Life", GetParam().fields, info, hero->BodyPosition());
  RunOut(bullet, 8);
  if (GetParam().endsAt == 0) {
    EXPECT_FALSE(bullet->IsEnding());
  } else {
    EXPECT_TRUE(bullet->IsEnding());
    // Ends are noticed only on whole frames, hence a tolerance of two of them.
    EXPECT_NEAR(world->GameTime - start, GetParam().endsAt, 2 * kFrameSeconds);
  }
}

// The first case ends where the bullet's edge touches the probe: its near side is 1.0 ahead, less
// the radius of 0.3. With neither a hit nor a duration, a bullet still ends after 5 s unless it is
// marked isForever. In the duration case the probe is struck repeatedly, yet only the 1.5 s count.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletLifeTest,
    testing::Values(LifeCase{"AtFirstHit", R"({"radius": 0.3})", 0, true, 1.0f - 0.3f},
                    LifeCase{"AtMaxLife", R"({"radius": 0.3})", 0, false, 5},
                    LifeCase{"ForeverWithoutDuration",
                             R"({"radius": 0.3, "isForever": true, "destroyDistance": 0})", 0, true, 0},
                    LifeCase{"AtItsDurationWhateverItHits", R"({"radius": 0.3, "damageInterval": 0.1})", 1500,
                             true, 1.5f},
                    LifeCase{"AtItsDistance", R"({"radius": 0.3, "isForever": true, "destroyDistance": 3})",
                             0, false, 3 - 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTest, AnOrbitTurnsNinetyDegreesASecondFacingOutward) {
  auto info = Record();
  Ref<SceneObject> root = SceneObject::Create("Root");
  root->SetPosition(Vector3(10, 0, 10));
  Ref<Bullet> bullet =
      Fire("Orbit", R"({"bulletPathType": "Around", "isForever": true, "destroyDistance": 0})", info,
           Vector3(12, 0, 10));
  // The orbit runs about AroundRoot. Parenting the bullet to the same object makes its local
  // position the offset from the centre, here (12, 0, 10) - (10, 0, 10) = (2, 0, 0).
  bullet->AroundRoot = root;
  bullet->Object().SetParent(root);
  Advance(1);
  const Vector3 local = bullet->Object().LocalPosition();
  // A positive yaw turns +x toward -z: a quarter turn takes (2, 0, 0) to (0, 0, -2).
  EXPECT_NEAR(local.x, 0, 0.1f);
  EXPECT_NEAR(local.z, -2, 0.1f);
  // The root itself was created without a turn, so a local offset can be compared directly with a
  // forward direction in the world.
  EXPECT_GT(dot(bullet->Object().Forward(), Normalized(local)), 0.99f);
}

TEST_F(BulletTest, AHomingBulletTracksItsOwnerAndEndsOnHisFeet) {
  auto info = Record();
  Ref<Bullet> bullet =
      Fire("Home", R"({"isTrackOwner": true, "isDestroyAtStopMoving": true, "isNoDamage": true})", info,
           hero->FeetPosition() + Vector3(6, 0, 0));
  RunOut(bullet, 3);
  EXPECT_TRUE(bullet->IsEnding());
  // Heights are left out, so only the distance over the ground counts.
  EXPECT_LT(Distance(Flat(bullet->Object().Position()), Flat(hero->FeetPosition())), 0.3f);
}

TEST_F(BulletTest, TheAreaCurveDrivesScaleByItsWeights) {
  auto info = Record();
  info->area = 1.5f;
  Ref<Bullet> bullet =
      Fire("Grow",
           R"({"bulletPathType": "Static", "isForever": true, "AreaFactorCurve": [[0, 2], [10, 2]],
                                "areaFactorWeight": [1, 0, 1]})",
           info, hero->FeetPosition() + Vector3(0, 0, 5));
  // The odd scale of 7 shows which axes the curve writes. The weights [1, 0, 1] select x and z,
  // which become 1.5 * 2 = 3, while y keeps its 7. The curve is level at 2, so the moment at which
  // it is read makes no difference.
  bullet->Object().SetLocalScale(Vector3(7));
  Step();
  EXPECT_NEAR(bullet->Object().LocalScale().x, 3, 1e-4f);
  EXPECT_NEAR(bullet->Object().LocalScale().y, 7, 1e-4f);
  EXPECT_NEAR(bullet->EffectiveRadius(), 3, 1e-4f);
}

TEST_F(BulletTest, ARingSpawnsAtEvenWorldYawsWhateverItsOwnTurn) {
  WriteContent("Bullets/RingChild.json",
               R"({"components": {"Bullet": {"bulletPathType": "Static", "isForever": true}}})");
  auto info = Record();
  info->amount = 2;
  // The hero's amount is added to the weapon's: 2 + 1 = 3 children, 360 / 3 = 120 degrees apart.
  // The ring itself is fired at a yaw of 33, which must not appear in theirs.
  hero->StatsInfo.amount = 1;
  Ref<Bullet> bullet = Fire(
      "Ring",
      R"({"bulletPathType": "Static", "isForever": true, "eventTriggers": [{"eventType": "SpawnBulletAround", "SpawnBullet": "Bullets/RingChild"}]})",
      info, hero->FeetPosition() + Vector3(0, 0, 5), Yaw(33));
  Step();
  std::vector<float> yaws;
  for (Ref<Bullet> child : BatchPool<Bullet>::All()) {
    if (child.Get() != bullet.Get()) yaws.push_back(EulerAngles(child->Object().Rotation()).y);
  }
  ASSERT_EQ(yaws.size(), 3u);
  EXPECT_NEAR(yaws[0], 0, 0.01f);
  EXPECT_NEAR(yaws[1], 120, 0.01f);
  EXPECT_NEAR(yaws[2], 240, 0.01f);
  // Its one firing is spent; more frames spawn no more.
  Step(3);
  // The ring and its three children.
  EXPECT_EQ(LiveBullets(), 4);
}

TEST_F(BulletTest, AnUnlimitedTriggerFiresEveryFrameFromItsDelay) {
  auto info = Record();
  // A triggerAmount of 0 sets no limit. The bullet itself does no damage, so each hurt that the
  // probe records comes from the bomb trigger.
  Fire(
      "Pulse",
      R"({"bulletPathType": "Static", "isNoDamage": true, "isForever": true, "eventTriggers": [{"eventType": "BombDamage", "triggerAmount": 0, "delayTime": 0.5}]})",
      info, hero->FeetPosition() + Vector3(0, 0, 5));
  Ref<HitProbe> probe = Probe(hero->FeetPosition() + Vector3(0, 0, 5.5f));
  Advance(0.4f);
  EXPECT_TRUE(probe->hurts.empty());
  // The hit record lets one target be struck once per damage interval: at 0.5 and 1 s.
  Advance(0.9f);
  // 1.3 s have passed by now, so the strikes at 0.5 and 1 s are in and the next, at 1.5 s, is not.
  EXPECT_EQ(probe->hurts.size(), 2u);
}

TEST_F(BulletTest, LifeStealHealsAShareAtMostOncePerIntervalAndNeverAboveTheMaximum) {
  auto info = Record();
  info->penetrating = 100;
  // Half health leaves room for the heals to show.
  hero->Health = hero->MaxHealth() * 0.5f;
  const float start = hero->Health;
  Fire("Leech",
       R"({"bulletPathType": "Static", "isForever": true, "damageInterval": 0.1, "hitToHpPercent": 0.05})",
       info, hero->FeetPosition() + Vector3(0, 0, 5));
  Probe(hero->FeetPosition() + Vector3(0, 0, 5));
  Advance(2.9f);
  // The bullet strikes about ten times a second, yet after 2.9 s only one heal of 5 percent has
  // been given. The second arrives by 3.1 s, so heals are some 3 s apart whatever the damage
  // interval is.
  EXPECT_NEAR(hero->Health, start + hero->MaxHealth() * 0.05f, 1e-3f);
  Advance(0.2f);
  EXPECT_NEAR(hero->Health, start + hero->MaxHealth() * 0.10f, 1e-3f);
  hero->Health = hero->MaxHealth();
  // Long enough for another heal to fall due while the hero is already at full health.
  Advance(3.1f);
  EXPECT_EQ(hero->Health, hero->MaxHealth());
}

TEST_F(BulletTest, ARandomStrikerHitsEveryTargetOncePerRoundInSomeOrder) {
  auto info = Record();
  std::vector<Ref<Agent>> enemies;
  // The outer two stand about 7.2 away, well inside the radius of 12, so all three can be chosen.
  for (int i = 0; i < 3; ++i) enemies.push_back(StillEnemy(Vector3(-4.f + 4.f * i, 0, 6)));
  std::vector<float> health;
  for (const auto& enemy : enemies) health.push_back(enemy->Health);
  Fire(
      "Storm",
      R"({"bulletPathType": "Static", "bulletDamageMode": "Random", "radius": 12, "damageInterval": 0.3, "isForever": true})",
      info, hero->BodyPosition());
  Advance(0.95f);
  // Three strikes at 0, 0.3 and 0.6 s, one for each.
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    // An enemy that has died or gone counts as struck. The reference is tested first, since the
    // health of a destroyed enemy cannot be read.
    EXPECT_TRUE(!enemies[i] || !enemies[i]->IsAliving() || enemies[i]->Health < health[i]) << i;
  }
}

TEST_F(BulletTest, AtTheEdgeOfSightABulletReflectsAndSpawnsAtItsLastPlace) {
  WriteContent("Bullets/EdgeChild.json",
               R"({"components": {"Bullet": {"bulletPathType": "Static", "isForever": true}}})");
  auto info = Record();
  info->baseSpeed = 30;
  // A yaw of -90 sends the bullet towards -x, so a forward direction near +x afterwards proves the
  // reflection. Its destroyDistance of 0 keeps the flight from ending before the edge is reached.
  Ref<Bullet> bullet = Fire(
      "Edge",
      R"({"isHitEdge": true, "isForever": true, "destroyDistance": 0, "spawnBulletOnHitObstacle": true, "spawnProp": "Bullets/EdgeChild"})",
      info, hero->BodyPosition(), Yaw(-90));
  // The child spawned at the edge is the signal that the bullet has arrived there.
  StepUntil([&] { return LiveBullets() > 1; }, 3);
  EXPECT_GT(bullet->Object().Forward().x, 0.99f);
}

TEST_F(BulletTest, AChildWithoutTheDestroyActionLeavesTheWeaponsCallbackAlone) {
  auto info = Record();
  int called = 0;
  Ref<Bullet> parent =
      Fire("Parent", R"({"bulletPathType": "Static", "isForever": true})", info, hero->BodyPosition());
  parent->OnBulletDestroy = [&](Ref<Bullet>) { ++called; };
  WriteContent("Bullets/Quiet.json",
               R"({"components": {"Bullet": {"bulletPathType": "Static", "destroyTime": 0.1}}})");
  // The two children differ only in the last argument, which decides whether a child passes its
  // end on to the parent's OnBulletDestroy. Both end after 0.1 s, and the parent lives on, so a
  // single call can only come from the first child.
  parent->SpawnBullet(hero, hero->BodyPosition(), kNoRotation, nullptr, kNoRotation,
                      Prefab::Load("Bullets/Quiet"), true);
  parent->SpawnBullet(hero, hero->BodyPosition(), kNoRotation, nullptr, kNoRotation,
                      Prefab::Load("Bullets/Quiet"), false);
  Advance(0.3f);
  EXPECT_EQ(called, 1);
}

TEST_F(BulletTest, AnAttachedBulletStaysOnItsAnchorOrBesideItsOrigin) {
  auto info = Record();
  Ref<Bullet> aura = Fire("Aura", R"({"bulletPathType": "Attach", "isForever": true, "isNoDamage": true})",
                          info, hero->FeetPosition() + Vector3(0, 2, 0));
  hero->Object().SetPosition(hero->FeetPosition() + Vector3(3, 0, 1));
  Step();
  // The bullet was fired 2 above the hero's feet and keeps that offset when he moves.
  EXPECT_EQ(aura->Object().Position(), hero->FeetPosition() + Vector3(0, 2, 0));
  Ref<SceneObject> anchor = SceneObject::Create("Anchor");
  anchor->SetPosition(Vector3(-5, 1, 5));
  // Once an anchor is set, the bullet takes the anchor's exact position and the offset from the
  // hero no longer applies.
  aura->Anchor = anchor;
  Step();
  EXPECT_EQ(aura->Object().Position(), Vector3(-5, 1, 5));
}

TEST_F(BulletTest, AFadingBulletGrowsInAndShrinksOutBeforeItGoesBack) {
  auto info = Record();
  info->area = 2;
  Ref<Bullet> bullet = Fire(
      "Fade", R"({"bulletPathType": "Static", "isForever": true, "fadeInOut": true, "fadeInDuration": 0.3})",
      info, hero->FeetPosition() + Vector3(0, 0, 5));
  // The fade starts from a tenth of the size as soon as the bullet is fired, before any frame has
  // run.
  EXPECT_NEAR(bullet->Object().LocalScale().x, 0.1f, 1e-5f);
  Advance(0.4f);
  EXPECT_NEAR(bullet->Object().LocalScale().x, 1, 1e-5f);
  bullet->ToDestroy();
  Step();
  // ToDestroy only begins the shrinking; the object has to stay active until that is over.
  EXPECT_TRUE(bullet->Object().IsActiveSelf());
  Advance(0.3f);
  EXPECT_FALSE(bullet->Object().IsActiveSelf());
  // The scale is put back before the bullet is used again, or its next life would start from the
  // shrunken size.
  EXPECT_EQ(bullet->Object().LocalScale(), kOne);
}

TEST_F(BulletTest, EndingTwiceRunsTheEndOnce) {
  auto info = Record();
  int called = 0;
  Ref<Bullet> bullet =
      Fire("Twice", R"({"bulletPathType": "Static", "isForever": true})", info, hero->BodyPosition());
  bullet->OnBulletDestroy = [&](Ref<Bullet>) { ++called; };
  bullet->ToDestroy();
  // A bullet that is already ending has to ignore this call, or its weapon would be told twice of
  // the same end.
  bullet->ToDestroy();
  EXPECT_EQ(called, 1);
}

TEST_F(BulletTest, APooledBulletIgnoresTheEndOfTheBattle) {
  WriteContent("Bullets/Blast.json",
               R"({"components": {"Bullet": {"bulletPathType": "Static", "isForever": true}}})");
  auto info = Record();
  int called = 0;
  Ref<Bullet> bullet = Fire(
      "Leaving",
      R"({"bulletPathType": "Static", "isForever": true, "spawnBulletOnDestroy": true, "spawnProp": "Bullets/Blast"})",
      info, hero->BodyPosition());
  bullet->OnBulletDestroy = [&](Ref<Bullet>) { ++called; };
  // Clearing the pool puts the bullet away without running its end, so the callback has not been
  // called when the event comes.
  BatchPool<Bullet>::Clear();
  Step();
  ASSERT_FALSE(bullet->IsActiveAndEnabled());
  EventDispatcher::TriggerEvent(Texts::EventOnExitBattle);
  Step();
  // Had the inactive bullet still answered the event, it would have run the callback and spawned
  // its Blast, which the count of live bullets would show.
  EXPECT_EQ(called, 0);
  EXPECT_EQ(LiveBullets(), 0);
}

TEST_F(BulletTest, HoweverItLeavesTheNextLifeHasTheTemplatesPathAndNoShieldIsLeft) {
  auto info = Record();
  info->charges = 1;
  const char* fields =
      R"({"isShield": false, "isForever": true, "eventTriggers": [{"eventType": "ChangePathTypeToTrack", "triggerAmount": 2}]})";
  // A bullet can leave by ForceDespawn or by ToDestroy, and both ways must undo what its life
  // changed. The trigger has switched the path to Track within three frames; a reused bullet that
  // kept it would home in from its first frame.
  for (bool force : {false, true}) {
    Ref<Bullet> bullet = Fire("Homing", fields, info, hero->BodyPosition());
    Step(3);
    ASSERT_EQ(bullet->bulletPathType, BulletPathType::Track);
    force ? bullet->ForceDespawn() : bullet->ToDestroy();
    Step();
    EXPECT_EQ(bullet->bulletPathType, BulletPathType::Forward) << force;
  }
  for (bool force : {false, true}) {
    Ref<Bullet> shield = Fire("Shield", R"({"isShield": true})", info, hero->BodyPosition());
    ASSERT_EQ(hero->shields.size(), 1u);
    force ? shield->ForceDespawn() : shield->ToDestroy();
    // No frame is stepped in between: the hero's list must be free of the shield as soon as the
    // call returns.
    EXPECT_TRUE(hero->shields.empty()) << force;
  }
}

TEST_F(BulletTest, TemplatesThatWouldStrikeWithoutEndAreRefused) {
  // Each hit sets off a bomb, and the bomb's own hits would set off more. With no damage interval
  // and no limit on the trigger, nothing would break the chain, so the template is refused when it
  // is loaded.
  WriteContent("Bullets/Endless.json", R"({"components": {"Bullet": {"damageInterval": 0,
      "eventTriggers": [{"eventType": "BombDamage", "triggerPlace": "Damage", "triggerAmount": 0}]}}})");
  EXPECT_THROW(Prefab::Load("Bullets/Endless"), ContentError);
}

TEST_F(BulletTest, ABombOnEveryHitDoesNotUpsetTheAreaItIsWalking) {
  auto info = Record();
  std::vector<Ref<HitProbe>> crowd;
  // The five stand from x = -2 to 2 around the bullet's centre, all within its radius of 4.
  for (int i = 0; i < 5; ++i) crowd.push_back(Probe(hero->FeetPosition() + Vector3(-2.f + i, 0, 6)));
  Fire("Nested",
       R"({"bulletPathType": "Static", "radius": 4, "isForever": true, "damageInterval": 1,
           "eventTriggers": [{"eventType": "BombDamage", "triggerPlace": "Damage", "triggerAmount": 0}]})",
       info, hero->FeetPosition() + Vector3(0, 0, 6));
  Step();
  // The first hit sets off a bomb that strikes the others while the bullet is still going through
  // its own list of hits. The interval of 1 s allows each probe one hurt in this frame, whichever
  // of the two reaches it first.
  for (const auto& probe : crowd) EXPECT_EQ(probe->hurts.size(), 1u);
}

}  // namespace
}  // namespace drevomil
