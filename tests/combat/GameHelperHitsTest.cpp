/*
 * Checks how explosions and line shots choose whom they strike, whom they tell and what they push.
 * A listener component placed on actors and crates stores each hit it is told of, so the tests can
 * count hits and compare their contents. The fixture registers that component with the engine and
 * holds one weapon record that the tests pass to the helpers. Objects moved by hand need a frame
 * before they are shot at, and a push on a rigid body is read a frame after the shot.
 */
#include "combat/GameHelperHits.h"

#include <gtest/gtest.h>

#include "data/records/TroopInfo.h"
#include "engine/physics/Rigidbody.h"
#include "support/combat/CombatTest.h"

namespace drevomil {
namespace {

/// Records the hits that its object hears.
class HitListener : public Component, public IHitReceiver {
 public:
  // There are no settings to describe, so an empty JSON object is enough to add this component to
  // a built object.
  static void Describe(Schema&) {}
  void OnHit(const ShotHit& hit) override { hits.push_back(hit); }
  std::vector<ShotHit> hits;
};

class GameHelperHitsTest : public CombatTest {
 protected:
  // The component has to be registered before the engine starts, or the JSON of the crate could
  // not name it. The base options are set first and then extended.
  void Configure(EngineOptions& options) override {
    CombatTest::Configure(options);
    options.components.Add<HitListener>();
  }

  // Each call adds another listener, even on an agent that has one, which the shot test uses to
  // check that all receivers are told.
  Ref<HitListener> Listen(Ref<Agent> agent) { return agent->Object().AddComponent<HitListener>(); }

  // One record serves as a member because a hit carries a pointer to it, and the blast test
  // compares that pointer with its address.
  TroopInfo blast = [] {
    TroopInfo info;
    info.ExplodeRadius = 4;
    info.ExplodeForce = 10;
    info.ForceScale = 3;
    return info;
  }();
};

TEST_F(GameHelperHitsTest, ABlastThrowsAndTellsOnlyLivingFoesInItsReach) {
  const Vector3 center = hero->FeetPosition() + Vector3(0, 0, 6);
  // These enemies stand 1, 3 and 6 away from the centre, against a blast radius of 4, so the first
  // two are inside and the last is not.
  Ref<Agent> near = StillEnemy(Vector3(1, 0, 6));
  Ref<Agent> far = StillEnemy(Vector3(3, 0, 6));
  Ref<Agent> outside = StillEnemy(Vector3(0, 0, 12));
  Ref<HitListener> nearHits = Listen(near), farHits = Listen(far), outsideHits = Listen(outside);
  Ref<HitListener> heroHits = Listen(hero);
  // The hero is put 1 unit from the centre, well within reach, so his silence can be due only to
  // his group. The centre was computed earlier and does not move with him.
  hero->Object().SetPosition(center + Vector3(-1, 0, 0));
  Step();
  // Any push left from the frame before is cleared, so what is read later comes from the blast
  // alone.
  near->KnockbackVelocity = far->KnockbackVelocity = Vector3(0);

  GameHelper::DoExplosion(blast, center, hero->GroupId, hero);

  ASSERT_EQ(nearHits->hits.size(), 1u);  // Once, whatever its colliders.
  ASSERT_EQ(farHits->hits.size(), 1u);
  EXPECT_TRUE(outsideHits->hits.empty());
  EXPECT_TRUE(heroHits->hits.empty());  // Its own side is spared.
  const ShotHit& hit = nearHits->hits[0];
  EXPECT_TRUE(hit.isExplosion);
  EXPECT_EQ(hit.source, &blast);
  EXPECT_EQ(hit.attacker.Get(), hero.Get());
  // Thrown outward along the ground, harder nearer the centre.
  const Vector3 nearPush = near->KnockbackVelocity, farPush = far->KnockbackVelocity;
  EXPECT_EQ(nearPush.y, 0);
  EXPECT_GT(glm::dot(nearPush, near->FeetPosition() - center), 0);
  EXPECT_GT(glm::length(nearPush), glm::length(farPush));
  // The explosion force of 10 is an upper bound on the push, even with a force scale of 3.
  EXPECT_LE(glm::length(nearPush), blast.ExplodeForce);
  EXPECT_EQ(outside->KnockbackVelocity, Vector3(0));
}

TEST_F(GameHelperHitsTest, ABlastWithoutReachOrOnTheDeadTellsNobody) {
  Ref<Agent> dead = StillEnemy(Vector3(1, 0, 6));
  Ref<HitListener> hits = Listen(dead);
  // The centre is the enemy's own position, so distance cannot be what spares it: first the zero
  // radius does, then its death.
  const Vector3 center = dead->FeetPosition();
  TroopInfo noReach = blast;
  noReach.ExplodeRadius = 0;
  GameHelper::DoExplosion(noReach, center, hero->GroupId);
  EXPECT_TRUE(hits->hits.empty());

  dead->ForceDead();
  GameHelper::DoExplosion(blast, center, hero->GroupId);
  EXPECT_TRUE(hits->hits.empty());
}

TEST_F(GameHelperHitsTest, AShotTellsTheFirstTargetOnItsLineAndEveryReceiverOnIt) {
  Ref<Agent> front = StillEnemy(Vector3(0, 0, 5));
  Ref<Agent> behind = StillEnemy(Vector3(0, 0, 9));
  Ref<HitListener> first = Listen(front), second = Listen(front), behindHits = Listen(behind);
  // The line starts 0.75 above the feet, so that it runs through the bodies and not along the
  // ground.
  const Vector3 origin = hero->FeetPosition() + Vector3(0, 0.75f, 0);

  // The direction has length 2 on purpose: callers need not normalise it. A zero vector gives no
  // direction, and the call returns an empty hit.
  const RaycastHit hit = GameHelper::DoLineShoot(blast, origin, Vector3(0, 0, 2), 50, hero);

  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Object()->GetComponentInParent<Agent>().Get(), front.Get());
  ASSERT_EQ(first->hits.size(), 1u);
  EXPECT_EQ(second->hits.size(), 1u);
  EXPECT_TRUE(behindHits->hits.empty());
  EXPECT_FALSE(first->hits[0].isExplosion);
  EXPECT_EQ(first->hits[0].point, hit.point);
  EXPECT_FALSE(GameHelper::DoLineShoot(blast, origin, Vector3(0, 0, -1), 50, hero));
  EXPECT_FALSE(GameHelper::DoLineShoot(blast, origin, Vector3(0), 50, hero));  // No way to go.
}

TEST_F(GameHelperHitsTest, AShotPushesWhatItStrikesButTellsOnlyWhatCanBeHurt) {
  // Gravity is off, so the crate stays on the line of fire during the frames that the test runs.
  Ref<SceneObject> crate = Build(R"({"layer": "Default", "components": {"BoxCollider": {"size": [1, 1, 1]},
      "Rigidbody": {"useGravity": false}, "HitListener": {}}})");
  const Vector3 origin = hero->FeetPosition() + Vector3(0, 0.5f, 0);
  crate->SetPosition(origin + Vector3(4, 0, 0));
  Step();

  const RaycastHit hit = GameHelper::DoLineShoot(blast, origin, Vector3(1, 0, 0), 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Object().Get(), crate.Get());
  // The push shows in the body's velocity after this frame.
  Step();
  EXPECT_GT(crate->GetComponent<Rigidbody>()->Velocity().x, 0);
  EXPECT_TRUE(crate->GetComponent<HitListener>()->hits.empty());

  crate->SetTag("ExplosiveBarrel");
  // The same hit is applied again after the tag is set, so the tag is looked up at the time of the
  // hit. The total of 1 shows that the first shot told nobody.
  GameHelper::DoShootHit(blast, hit, Vector3(1, 0, 0));
  EXPECT_EQ(crate->GetComponent<HitListener>()->hits.size(), 1u);
}

}  // namespace
}  // namespace drevomil
