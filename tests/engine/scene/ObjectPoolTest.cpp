/*
 * Checks that a pool hands out instances of a prefab again as if they were new. Spawn takes an
 * idle instance or makes one, and Despawn puts it to sleep and raises its Life, the number that
 * separates one use from the next. Work begun in one life, such as tweens, routines and timed
 * calls, must not touch a later one. Single cases come first, and a long random run then mixes the
 * same operations.
 */
#include "engine/scene/ObjectPool.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "support/engine/Probe.h"

namespace drevomil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The label is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the first wait. The loop has no exit, so the routine runs until it is stopped.
Routine Tick(std::string label) {
  for (;;) {
    co_await NextFrame();
    Probe::Note(label + " ticked");
  }
}

class ObjectPoolTest : public ProbeTest {
 protected:
  void OnLaunch() override {
    // The prefab is two objects, Shot and its child Tip, so an instance adds two to ObjectCount.
    WriteContent("Things/Shot.json", R"({
      "scale": 2,
      "components": {"Probe": {"label": "Shot"}},
      "children": [{"name": "Tip", "components": {"Probe": {"label": "Tip"}}}]
    })");
    shot = Prefab::Load("Things/Shot");
    pool = Make<ObjectPool>();
  }

  Ref<SceneObject> Spawn(const Vector3& position = kZero) { return pool->Spawn(shot, position, kNoRotation); }

  Prefab shot;
  Ref<ObjectPool> pool;
};

TEST_F(ObjectPoolTest, AReturnedInstanceIsSpawnedAgainAsNew) {
  const Ref<SceneObject> first = Spawn({1, 2, 3});
  EXPECT_THAT(Probe::Take(), ElementsAre("Shot.Awake", "Shot.OnEnable", "Tip.Awake", "Tip.OnEnable"));
  EXPECT_EQ(first->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(first->LocalScale(), kOne * 2.f);
  EXPECT_TRUE(pool->IsSpawned(first));
  // Spoils the scale on purpose: the next spawn has to bring back the prefab's 2, not keep this 7.
  first->SetLocalScale(kOne * 7.f);

  pool->Despawn(first);
  EXPECT_THAT(Probe::Take(), ElementsAre("Shot.OnDisable", "Tip.OnDisable"));
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_FALSE(pool->IsSpawned(first));
  // The return itself ends the life, so the number has already gone from 0 to 1 here, and the
  // child's goes up with it.
  EXPECT_EQ(first->Life(), 1);
  EXPECT_EQ(first->Find("Tip")->Life(), 1);

  const Ref<SceneObject> second = pool->Spawn(shot, {4, 5, 6}, Euler(0, 90, 0));
  EXPECT_EQ(second, first);
  // The reused instance is enabled again but not woken again: Awake belongs to the object, not to
  // the life.
  EXPECT_THAT(Probe::Take(), ElementsAre("Shot.OnEnable", "Tip.OnEnable"));
  EXPECT_EQ(second->LocalScale(), kOne * 2.f);
  EXPECT_EQ(second->Position(), Vector3(4, 5, 6));

  // The one instance is out, so the pool has to make another. Without activation it is handed over
  // asleep.
  const Ref<SceneObject> third = pool->Spawn(shot, kZero, kNoRotation, /*activate=*/false);
  EXPECT_NE(third, first);
  EXPECT_FALSE(third->IsActiveSelf());
  EXPECT_EQ(pool->FindTemplate("Shot"), shot);
  EXPECT_FALSE(pool->FindTemplate("Other"));
}

TEST_F(ObjectPoolTest, NothingBegunInOneLifeReachesIntoTheNext) {
  const Ref<SceneObject> instance = Spawn();
  const Ref<SceneObject> tip = instance->Find("Tip");
  // Leaves five pieces of work in the first life: a tween on the root, one on the child, a timed
  // return, a timed destruction and an endless routine. Each would show in the checks below if it
  // reached the second life.
  Tween::LocalMoveX(instance, 10, 1);
  Tween::Scale(tip, kOne * 5.f, 1);
  pool->Despawn(instance, 1);
  Destroy(instance, 1);
  instance->GetComponent<Probe>()->StartRoutine(Tick("old life"));
  Step();

  pool->Despawn(instance);
  EXPECT_EQ(Spawn(), instance);
  // Read after the respawn, because the old tween had a frame in which to change it. From here on
  // the scale must stand still.
  const Vector3 tipScale = tip->LocalScale();
  Probe::Take();
  // Two seconds are well past the one-second delays set in the old life.
  Advance(2);
  EXPECT_TRUE(instance);
  EXPECT_TRUE(pool->IsSpawned(instance));
  EXPECT_EQ(instance->LocalPosition(), kZero);
  EXPECT_EQ(tip->LocalScale(), tipScale);
  EXPECT_EQ(Tween::PlayingCount(), 0);
  EXPECT_THAT(Probe::Take(), testing::Not(testing::Contains("old life ticked")));
}

TEST_F(ObjectPoolTest, ATimedReturnWaitsForScaledTime) {
  const Ref<SceneObject> instance = Spawn();
  pool->Despawn(instance, 0.5f);
  // Half a second is 30 frames of 1/60 s, so after 29 the instance is still out.
  Step(29);
  EXPECT_TRUE(pool->IsSpawned(instance));
  Step();
  EXPECT_FALSE(pool->IsSpawned(instance));
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedBehindThePoolsBackIsForgotten) {
  const Ref<SceneObject> spawned = Spawn();
  const Ref<SceneObject> idle = Spawn();
  pool->Despawn(idle);
  Destroy(spawned);
  Destroy(idle);
  Step();

  // The reference is stale by now, and returning it must do nothing.
  pool->Despawn(spawned);
  EXPECT_FALSE(pool->IsSpawned(spawned));
  const Ref<SceneObject> fresh = Spawn();
  EXPECT_TRUE(fresh);
  EXPECT_TRUE(pool->IsSpawned(fresh));
  EXPECT_EQ(Scenes::ObjectCount(), 2 * 1 + 1) << "the pool's object, and the fresh one with its tip";
}

TEST_F(ObjectPoolTest, ALimitTakesBackTheOldestSpawn) {
  pool->Prepare(shot, 2, 3);
  const int prepared = Scenes::ObjectCount();
  std::vector<Ref<SceneObject>> spawned;
  // The first two spawns use up the prepared instances and the third makes a new one, which adds
  // Shot and Tip. The fourth would pass the limit of 3, so it takes back spawned[0] and moves it
  // to x = 3.
  for (int i = 0; i < 4; ++i) spawned.push_back(Spawn({static_cast<float>(i), 0, 0}));
  EXPECT_EQ(Scenes::ObjectCount(), prepared + 2) << "two prepared, and one more made";
  EXPECT_EQ(spawned[3], spawned[0]);
  EXPECT_EQ(spawned[3]->Position().x, 3);
  EXPECT_TRUE(pool->IsSpawned(spawned[1]));
  EXPECT_TRUE(pool->IsSpawned(spawned[2]));
}

TEST_F(ObjectPoolTest, IdleInstancesCanBeParkedAndDestroyed) {
  const Ref<SceneObject> parking = SceneObject::Create("Parking");
  const Ref<SceneObject> idle = Spawn();
  const Ref<SceneObject> busy = Spawn();
  pool->Despawn(idle, 0, parking);
  EXPECT_EQ(idle->Parent(), parking);

  // Spawned again, it leaves the parking place for the active scene's roots.
  EXPECT_EQ(Spawn(), idle);
  EXPECT_EQ(idle->Parent(), nullptr);
  pool->Despawn(idle);
  pool->DestroyIdle();
  Step();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(busy);

  // The pool's instances go with it.
  Destroy(&pool->Object());
  Step();
  EXPECT_FALSE(busy);
}

TEST_F(ObjectPoolTest, WhateverHappensNoFirstLifeReachesIntoALaterOne) {
  struct Watched {
    Ref<SceneObject> object;
    Vector3 place;
    int life = 0;
    bool destroyedByUs = false;
    /// Only a later life is sure to stay out until we take it back.
    bool staysOut = false;
  };
  int laterLivesSeen = 0;
  std::map<int, Watched> watched;
  RandomGenerator random(99);
  // Picks an entry by counting from the start of the map. Gives null when there is none or when
  // its object is gone, so callers have to check.
  const auto anyWatched = [&]() -> Watched* {
    if (watched.empty()) return nullptr;
    auto chosen = watched.begin();
    std::advance(chosen, random.Range(0, static_cast<int>(watched.size())));
    return chosen->second.object ? &chosen->second : nullptr;
  };

  for (int frame = 0; frame < 600; ++frame) {
    switch (random.Range(0, 5)) {
      case 0:
      case 1: {
        const Vector3 place(random.Range(0.f, 10.f), 0, 0);
        const Ref<SceneObject> instance = Spawn(place);
        if (instance->Life() == 0) {
          // The first life leaves work behind, which must not touch the next.
          Tween::LocalMoveX(instance, 1000, 1);
          pool->Despawn(instance, 2);
          Destroy(instance, 2.5f);
        }
        // Keyed by instance, so a reused one replaces the entry of its earlier life. A first life
        // may be ended by its own timed return, hence staysOut holds only from the second on.
        watched[instance->InstanceId()] = {instance, place, instance->Life(), false, instance->Life() > 0};
        break;
      }
      case 2:
        if (Watched* some = anyWatched()) {
          // Cleared before the return, since from here on being idle is expected.
          some->staysOut = false;
          pool->Despawn(some->object);
        }
        break;
      case 3:
        if (Watched* some = anyWatched(); some && random.Range(0, 4) == 0) {
          some->destroyedByUs = true;
          Destroy(some->object);
        }
        break;
      default:
        if (random.Range(0, 20) == 0) {
          pool->DestroyIdle();
          // DestroyIdle takes whatever is not out, so those deaths are marked as ours before Step
          // carries them out.
          for (auto& [id, entry] : watched) entry.destroyedByUs |= !pool->IsSpawned(entry.object);
        }
    }
    Step();
    for (auto& [id, entry] : watched) {
      if (!entry.object) {
        // The life compared here is the one noted in the last frame in which the object was alive.
        // A first life may end by its own timed Destroy; a later one may not.
        EXPECT_TRUE(entry.destroyedByUs || entry.life == 0) << "instance " << id << " died in a later life";
        continue;
      }
      entry.life = entry.object->Life();
      if (!pool->IsSpawned(entry.object)) {
        EXPECT_FALSE(entry.staysOut) << "instance " << id << " was taken back by an earlier life";
        EXPECT_FALSE(entry.object->IsActiveSelf());
        continue;
      }
      EXPECT_TRUE(entry.object->IsActiveSelf());
      if (entry.life > 0) {
        ++laterLivesSeen;
        // First lives are left out because their tween is moving them towards x = 1000.
        EXPECT_EQ(entry.object->Position(), entry.place) << "instance " << id;
      }
    }
    // Done after the checks, so that each death is judged once before its entry goes.
    std::erase_if(watched, [](const auto& entry) { return !entry.second.object; });
    if (HasFailure()) break;
  }
  // Guards against an empty success: with few later lives seen, the checks above would prove
  // little.
  EXPECT_GT(laterLivesSeen, 500);
}

TEST_F(ObjectPoolTest, WhatThePoolDidNotSpawnIsLeftAlone) {
  const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
  pool->Despawn(stranger);
  pool->Despawn(nullptr);
  EXPECT_TRUE(stranger->IsActiveSelf());
  EXPECT_EQ(stranger->Life(), 0);
}

}  // namespace
}  // namespace drevomil
