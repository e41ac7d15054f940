/*
 * Checks the life of pooled objects: Initial sets up the pool, Spawn hands out instances of a
 * template, Despawn takes them back at once or after a delay, and a later Spawn reuses them. Most
 * tests work with one small template that is written at launch, and they reach the pool through
 * its static instance. Destruction is checked after a stepped frame, by way of references that
 * turn false once their object is gone. Instances the pool did not spawn are left untouched.
 */
#include "core/GamePoolManager.h"

#include "engine/assets/ContentError.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scenes.h"
#include "support/core/CoreTest.h"

namespace drevomil {
namespace {

class GamePoolManagerTest : public CoreTest {
 protected:
  void OnLaunch() override {
    CoreTest::OnLaunch();
    // An empty object is enough, since the tests look at activity, position and parent and at
    // nothing of the template's own.
    WriteContent("Effects/Spark.json", "{}");
  }

  static GamePoolManager& Pool() { return *GamePoolManager::instance; }

  // Counts instead of searching, so that a leftover duplicate shows up as 2.
  static int RootsNamed(std::string_view name) {
    int count = 0;
    for (const Ref<SceneObject>& root : Scenes::Roots()) count += root->Name() == name;
    return count;
  }
};

TEST_F(GamePoolManagerTest, InitialMakesOnePoolAndParkingObjectAndReplacesEarlierOnes) {
  Pool().Initial();
  const Ref<SceneObject> first = Pool().Spawn("Effects/Spark", Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
  Pool().Initial();
  // The replaced pool and parking object are counted after a frame, which gives their destruction
  // time to take effect.
  Step();
  EXPECT_FALSE(first) << "the first pool took its instances with it";
  EXPECT_EQ(RootsNamed("GameEntities"), 1);
  EXPECT_EQ(RootsNamed("CacheDespawnObjects"), 1);
  EXPECT_TRUE(Pool().IsStarted());
  Pool().Release();
  Step();
  EXPECT_FALSE(Pool().IsStarted());
  EXPECT_EQ(RootsNamed("GameEntities") + RootsNamed("CacheDespawnObjects"), 0);
}

TEST_F(GamePoolManagerTest, SpawnsAndTakesBackInstances) {
  Pool().Initial();
  const Ref<SceneObject> spark = Pool().Spawn("Effects/Spark", Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
  EXPECT_TRUE(spark->IsActiveSelf());
  EXPECT_EQ(spark->Position(), Vector3(1, 2, 3));
  // Templates are registered by file name without the folder, so the full path is not a known
  // name.
  EXPECT_TRUE(Pool().IsPrefabExists("Spark"));
  EXPECT_FALSE(Pool().IsPrefabExists("Effects/Spark"));

  // With true as the last argument the instance is parked under CacheDespawnObjects; the timed
  // test below passes false and the instance ends up without a parent.
  Pool().Despawn(spark, 0, true);
  EXPECT_FALSE(spark->IsActiveSelf());
  EXPECT_EQ(spark->Parent()->Name(), "CacheDespawnObjects");
  // A known template is found by its file name alone, wherever the path says it is.
  EXPECT_EQ(Pool().Spawn("Elsewhere/Spark", Vector3(0), Quaternion(1, 0, 0, 0), false), spark);
  // The false at the end of the Spawn call leaves the reused instance inactive, so the caller has
  // to switch it on.
  EXPECT_FALSE(spark->IsActiveSelf());
}

TEST_F(GamePoolManagerTest, ATimedReturnWaitsForItsTime) {
  Pool().Initial();
  const Ref<SceneObject> spark = Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0));
  Pool().Despawn(spark, 0.5f, false);
  // Both readings, at 0.4 and 0.6 seconds, lie a tenth away from the due time of 0.5, so the
  // length of a single frame cannot tip the result.
  Advance(0.4f);
  EXPECT_TRUE(spark->IsActiveSelf());
  Advance(0.2f);
  EXPECT_FALSE(spark->IsActiveSelf());
  EXPECT_FALSE(spark->Parent());
}

TEST_F(GamePoolManagerTest, LeavesAloneWhatItDidNotSpawn) {
  // This call and the Despawn below come before Initial and must leave the scene as it is even
  // though no pool has started.
  Pool().RecyleDespawnedObjects();
  const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
  Pool().Despawn(stranger, 0, true);
  Pool().Initial();
  Pool().Despawn(nullptr, 0, true);
  Pool().Despawn(stranger, 0, true);
  EXPECT_TRUE(stranger->IsActiveSelf());
  EXPECT_THROW(Pool().Spawn("Effects/Nothing", Vector3(0), Quaternion(1, 0, 0, 0)), ContentError);
}

TEST_F(GamePoolManagerTest, APoolWithALimitTakesBackItsOldestInstance) {
  Pool().Initial();
  // The limit has to be set up before the first spawn of this template. With two instances out,
  // the third Spawn exceeds it and gets the oldest one back, while the newer stays spawned.
  Pool().CreatePrefabPool(Prefab::Load("Effects/Spark"), 2, 2);
  const Ref<SceneObject> oldest = Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0));
  const Ref<SceneObject> newer = Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0));
  EXPECT_NE(oldest, newer);
  EXPECT_EQ(Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0)), oldest);
  EXPECT_TRUE(Pool().IsSpawned(newer));
}

TEST_F(GamePoolManagerTest, RecyclingDestroysOnlyIdleInstances) {
  Pool().Initial();
  const Ref<SceneObject> idle = Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0));
  const Ref<SceneObject> busy = Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0));
  // Only this instance is idle when the recycling runs; the other is still out and has to survive.
  Pool().Despawn(idle, 0, true);
  Pool().RecyleDespawnedObjects();
  Step();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(busy);
  EXPECT_NE(Pool().Spawn("Effects/Spark", Vector3(0), Quaternion(1, 0, 0, 0)), busy);
}

}  // namespace
}  // namespace drevomil
