/*
 * Compares the physics queries with a plain search through every collider, and then fixes their
 * rules with small scenes built by hand. The random tests fire the same ray, sweep or shape at the
 * engine and at the brute-force search, and expect identical results, also after the scene has
 * been stirred. Both sides have to receive the same filters and the same normalised direction,
 * since hits are compared without tolerance. The hand-built scenes use distances that can be
 * worked out on paper.
 */
#include <algorithm>

#include "engine/physics/Physics.h"
#include "support/engine/ColliderScene.h"
#include "support/engine/EngineTest.h"

namespace drevomil {
namespace {

// The filter that queries are expected to apply: the collider is active and enabled, its layer is
// in the mask, and triggers pass unless they are to be ignored.
bool Seen(const Collider& collider, LayerMask layers, Triggers triggers) {
  return collider.IsActiveAndEnabled() && (MaskOf(collider.Object().Layer()) & layers) &&
         !(collider.IsTrigger() && triggers == Triggers::Ignore);
}

/// What a look at every collider gives.
struct BruteForce {
  RaycastHit FirstHit(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                      Triggers triggers) const {
    RaycastHit best;
    for (const Ref<Collider>& collider : scene->colliders) {
      if (!Seen(*collider, layers, triggers)) continue;
      const auto impact = collider->WorldShape().Cast(ray, radius, maxDistance);
      // A shape the ray starts inside is passed over. An empty best has no meaningful distance, so
      // it is tested before the distances are compared.
      if (impact && !impact->startedInside && (!best || impact->distance < best.distance)) {
        best = {collider, impact->point, impact->normal, impact->distance};
      }
    }
    return best;
  }
  // Unlike FirstHit, this keeps colliders that the sweep starts inside, and it includes triggers.
  std::vector<Collider*> AllHits(const Ray& ray, float radius, float maxDistance, LayerMask layers) const {
    std::vector<Collider*> all;
    for (const Ref<Collider>& collider : scene->colliders) {
      if (Seen(*collider, layers, Triggers::Include) &&
          collider->WorldShape().Cast(ray, radius, maxDistance)) {
        all.push_back(collider.Get());
      }
    }
    // Sorted by address, because the order in which a query reports its hits is not part of what
    // is compared.
    std::ranges::sort(all);
    return all;
  }
  std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers, Triggers triggers) const {
    std::vector<Collider*> all;
    for (const Ref<Collider>& collider : scene->colliders) {
      if (Seen(*collider, layers, triggers) && shape.Overlaps(collider->WorldShape()))
        all.push_back(collider.Get());
    }
    std::ranges::sort(all);
    return all;
  }
  // Refers to the optional rather than to the scene in it, because the fixture creates this object
  // before SetUp fills the optional.
  const std::optional<ColliderScene>& scene;
};

// Takes both kinds of result buffer, hits and plain collider references. Duplicates are kept, so a
// collider reported twice makes the comparison fail.
template <class Hit>
std::vector<Collider*> Sorted(std::span<Hit> found) {
  std::vector<Collider*> all;
  for (const Hit& hit : found) {
    if constexpr (std::is_same_v<Hit, RaycastHit>) {
      all.push_back(hit.collider.Get());
    } else {
      all.push_back(hit.Get());
    }
  }
  std::ranges::sort(all);
  return all;
}

// The floats must match to the last bit, so callers have to give both sides the same input. A
// failed ASSERT here ends this helper but not the test that called it.
void ExpectSameHit(const RaycastHit& actual, const RaycastHit& expected) {
  ASSERT_EQ(static_cast<bool>(actual), static_cast<bool>(expected));
  if (!expected) return;
  EXPECT_EQ(actual.collider, expected.collider);
  EXPECT_EQ(actual.distance, expected.distance);
  EXPECT_EQ(actual.point, expected.point);
  EXPECT_EQ(actual.normal, expected.normal);
}

LayerMask RandomMask(RandomGenerator& random) {
  // Range excludes its upper end, so the index runs from 0 to 3. Layer 0 is added to the narrow
  // masks.
  return random.Value() < 0.5f ? kAllLayers : MaskOf(ColliderScene::kLayers[random.Range(0, 4)]) | MaskOf(0);
}

class PhysicsQueries : public EngineTest {
 protected:
  static constexpr float kExtent = 30;

  void SetUp() override {
    // The base class sets up the engine before colliders are created in it.
    EngineTest::SetUp();
    scene.emplace(3, 600, kExtent);
  }

  std::optional<ColliderScene> scene;
  BruteForce brute{scene};
  // The fixed seed makes a failing ray come up again in the next run.
  RandomGenerator random{5};

  Ray RandomRay() {
    const Vector3 origin = scene->RandomPoint();
    // The small offset keeps the direction from being zero if both random points coincide.
    return {origin, Normalized(scene->RandomPoint() - origin + Vector3(0.01f))};
  }
};

TEST_F(PhysicsQueries, FirstHitsAreTheNearestOfAllColliders) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 150; ++i) {
      const Ray aim = RandomRay();
      // The query makes its own direction of length 1, and so must the comparison.
      const Vector3 direction = aim.direction * 3.f;
      // Normalised from the scaled vector that the query receives, not copied from aim. The two
      // could differ in the last bit, and the comparison is exact.
      const Ray ray{aim.origin, Normalized(direction)};
      // The patterns of 3, 5 and 2 have no common factor, so each mix of thin or thick, limited or
      // unlimited, with or without triggers comes up within 30 rays, and five times in 150.
      const float radius = i % 3 == 0 ? 0 : random.Range(0.05f, 1.f);
      const float distance = i % 5 == 0 ? kUnlimitedDistance : random.Range(1.f, 60.f);
      const LayerMask layers = RandomMask(random);
      const Triggers triggers = i % 2 ? Triggers::Ignore : Triggers::Include;
      SCOPED_TRACE(testing::Message() << "round " << round << " ray " << i);
      const RaycastHit expected = brute.FirstHit(ray, radius, distance, layers, triggers);
      ExpectSameHit(Physics::SphereCast(ray.origin, radius, direction, distance, layers, triggers), expected);
      if (radius == 0)
        ExpectSameHit(Physics::Raycast(ray.origin, direction, distance, layers, triggers), expected);
    }
    // The grid follows what moved.
    scene->Stir(3);
  }
}

TEST_F(PhysicsQueries, LinecastEndsAtItsEndPoint) {
  for (int i = 0; i < 200; ++i) {
    const Vector3 from = scene->RandomPoint();
    const Vector3 to = scene->RandomPoint();
    // Called without a mask or trigger setting, so this also fixes the defaults: the raycast
    // layers, with triggers included.
    ExpectSameHit(Physics::Linecast(from, to),
                  brute.FirstHit({from, Normalized(to - from)}, 0, Distance(from, to), kRaycastLayers,
                                 Triggers::Include));
  }
}

TEST_F(PhysicsQueries, AllHitsOfASweepAreEveryColliderOnTheWay) {
  // The buffer has to hold more than a sweep can meet here. A full one would cut the list short
  // and fail the comparison.
  std::array<RaycastHit, 256> hits;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 150; ++i) {
      const Ray aim = RandomRay();
      // RandomRay already returns a normalised direction, but normalising again can change the
      // last bit, and the distances below are compared exactly.
      const Ray ray{aim.origin, Normalized(aim.direction)};
      const float radius = random.Range(0.f, 1.f);
      const float distance = random.Range(1.f, 60.f);
      const LayerMask layers = RandomMask(random);
      const int count = Physics::SphereCastAll(ray.origin, radius, aim.direction, distance, hits, layers);
      // Asserted before the loop below, which relies on each reported collider having an impact
      // when it is cast against alone.
      ASSERT_EQ(Sorted(std::span(hits.data(), count)), brute.AllHits(ray, radius, distance, layers));
      for (const RaycastHit& hit : std::span(hits.data(), count)) {
        const auto impact = hit.collider->WorldShape().Cast(ray, radius, distance);
        EXPECT_EQ(hit.distance, impact->distance);
      }
    }
    scene->Stir(3);
  }
}

TEST_F(PhysicsQueries, OverlapsFindEveryColliderThatTheShapeMeets) {
  std::array<Ref<Collider>, 256> found;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 200; ++i) {
      const Vector3 center = scene->RandomPoint();
      const LayerMask layers = RandomMask(random);
      const Triggers triggers = i % 2 ? Triggers::Ignore : Triggers::Include;
      const Vector3 half{random.Range(0.1f, 4.f), random.Range(0.1f, 4.f), random.Range(0.1f, 4.f)};
      const Quaternion turn = Euler(random.Range(0.f, 360.f), random.Range(0.f, 360.f), 0);
      const float radius = random.Range(0.1f, 6.f);
      int count = Physics::OverlapSphere(center, radius, found, layers, triggers);
      EXPECT_EQ(Sorted(std::span(found.data(), count)),
                brute.Overlapping(Shape::Sphere(center, radius), layers, triggers));
      // Reuses the buffer of the sphere query. Entries beyond the new count may be left over from
      // it, so just the first count are read.
      count = Physics::OverlapBox(center, half, turn, found, layers, triggers);
      EXPECT_EQ(Sorted(std::span(found.data(), count)),
                brute.Overlapping(Shape::Box(center, half, turn), layers, triggers));
    }
    scene->Stir(3);
  }
}

TEST_F(PhysicsQueries, ABufferTakesWhatFitsAndNoMore) {
  std::array<Ref<Collider>, 6> found;
  std::array<RaycastHit, 4> hits;
  // The span leaves out the last element of the array, so a write past the end of the buffer would
  // show up in found[5]. The three hits below work the same way.
  const std::span few(found.data(), 5);
  EXPECT_EQ(Physics::OverlapSphere(kZero, 100, few), 5);
  EXPECT_FALSE(found[5]);
  EXPECT_EQ(Physics::SphereCastAll({-40, 0, 0}, 3, kRight, 80, std::span(hits.data(), 3)), 3);
  EXPECT_FALSE(hits[3]);
  EXPECT_EQ(Physics::OverlapSphere(kZero, 100, std::span<Ref<Collider>>()), 0);
}

TEST_F(PhysicsQueries, BatchedRaysAreTheSingleRaysThreaded) {
  std::vector<RaycastCommand> commands(500);
  for (RaycastCommand& command : commands) {
    const Ray ray = RandomRay();
    // The direction has length 2, while the distance is meant in world units, so the batch must
    // normalise as the single ray does.
    command = {ray.origin, ray.direction * 2.f, random.Range(0.f, 50.f), RandomMask(random),
               random.Value() < 0.5f ? Triggers::Include : Triggers::Ignore};
  }
  // A command without a direction must give the same answer as a single ray without one and must
  // not disturb its neighbours.
  commands[7].direction = kZero;
  std::vector<RaycastHit> hits(commands.size());
  Physics::RaycastBatch(commands, hits);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const RaycastCommand& command = commands[i];
    ExpectSameHit(hits[i], Physics::Raycast(command.origin, command.direction, command.distance,
                                            command.layers, command.triggers));
  }
}

class PhysicsQueryRules : public EngineTest {
 protected:
  Ref<SphereCollider> Sphere(const Vector3& position, float radius, int layer = 0) {
    const Ref<SceneObject> object = SceneObject::Create("Sphere");
    object->SetPosition(position);
    object->SetLayer(layer);
    const Ref<SphereCollider> sphere = object->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
  }
};

TEST_F(PhysicsQueryRules, RaysAndFirstHitSweepsPassOverWhatTheyStartInside) {
  const Ref<CapsuleCollider> hero = SceneObject::Create("Hero")->AddComponent<CapsuleCollider>();
  const Ref<BoxCollider> wall = SceneObject::Create("Wall")->AddComponent<BoxCollider>();
  // The default box is 1 wide, so its near face is at z = 4.5. The ray travels 4.5, while the
  // sphere of radius 0.25 stops at 4.25, touching the wall at the same point.
  wall->Object().SetPosition({0, 0, 5});
  const Vector3 origin{0, 0.5f, 0};

  const RaycastHit ray = Physics::Raycast(origin, kForward);
  EXPECT_EQ(ray.collider, wall);
  EXPECT_FLOAT_EQ(ray.distance, 4.5f);
  EXPECT_EQ(ray.normal, -kForward);
  const RaycastHit sweep = Physics::SphereCast(origin, 0.25f, kForward, 10);
  EXPECT_EQ(sweep.collider, wall);
  EXPECT_FLOAT_EQ(sweep.distance, 4.25f);
  EXPECT_EQ(sweep.point, Vector3(0, 0.5f, 4.5f));

  std::array<RaycastHit, 4> hits;
  // The sweep that collects everything also reports the hero it starts inside, with distance 0,
  // the origin as its point and a normal facing back along the sweep.
  ASSERT_EQ(Physics::SphereCastAll(origin, 0.25f, kForward, 10, hits), 2);
  const auto own = std::ranges::find(hits, Ref<Collider>(hero), &RaycastHit::collider);
  ASSERT_NE(own, hits.end());
  EXPECT_EQ(own->distance, 0);
  EXPECT_EQ(own->point, origin);
  EXPECT_EQ(own->normal, -kForward);

  // A sweep that only grazes the hero from outside meets it as usual.
  EXPECT_EQ(Physics::SphereCast({-3, 0, 0}, 0.25f, kRight, 10).collider, hero);
}

TEST_F(PhysicsQueryRules, QueriesLeaveOutOtherLayersTriggersAndWhatIsSwitchedOff) {
  const int bullet = LayerTable::NameToLayer("Bullet");
  const Ref<SphereCollider> target = Sphere({0, 0, 5}, 1);
  const Vector3 origin{0, 0, 0};
  // Asks an overlap and a ray the same question and expects them to agree, so each line below
  // covers both kinds of query. The buffer has room for two, so finding the target twice would
  // fail as well.
  const auto hits = [&](LayerMask layers = kRaycastLayers, Triggers triggers = Triggers::Include) {
    std::array<Ref<Collider>, 2> found;
    const bool overlap = Physics::OverlapSphere({0, 0, 5}, 0.5f, found, layers, triggers) == 1;
    const bool ray = static_cast<bool>(Physics::Raycast(origin, kForward, 10, layers, triggers));
    EXPECT_EQ(overlap, ray);
    return ray;
  };
  EXPECT_TRUE(hits());
  EXPECT_FALSE(hits(MaskOf(bullet)));
  target->Object().SetLayer(bullet);
  EXPECT_TRUE(hits(MaskOf(bullet)));
  EXPECT_FALSE(hits(~MaskOf(bullet)));
  target->SetTrigger(true);
  EXPECT_TRUE(hits(kAllLayers));
  EXPECT_FALSE(hits(kAllLayers, Triggers::Ignore));
  target->SetTrigger(false);
  // This layer is missing from the default mask of the ray queries but is still part of
  // kAllLayers.
  target->Object().SetLayer(LayerTable::NameToLayer("IgnoreRaycast"));
  EXPECT_FALSE(hits());
  EXPECT_TRUE(hits(kAllLayers));
  target->SetEnabled(false);
  EXPECT_FALSE(hits(kAllLayers));
  target->SetEnabled(true);
  target->Object().SetActive(false);
  EXPECT_FALSE(hits(kAllLayers));
  target->Object().SetActive(true);
  EXPECT_TRUE(hits(kAllLayers));
  Destroy(&target->Object());
  // The object is expected to be gone from the queries once a step has run after Destroy.
  Step();
  EXPECT_FALSE(hits(kAllLayers));
}

TEST_F(PhysicsQueryRules, QueriesSeeWhereThingsAreNow) {
  const Ref<SceneObject> parent = SceneObject::Create("Parent");
  const Ref<SphereCollider> sphere = Sphere({0, 0, 0}, 0.5f);
  sphere->Object().SetParent(parent);
  // The sphere was attached at the parent's position, so it moves along to x = 20. No step runs
  // between a change and the query after it.
  parent->SetPosition({20, 0, 0});
  EXPECT_FLOAT_EQ(Physics::Raycast({0, 0, 0}, kRight).distance, 19.5f);
  parent->SetLocalScale(Vector3(2));
  // The scale of 2 doubles the radius to 1, so the near side is at 19. The radius set below is
  // scaled as well: 2 becomes 4, which gives 16.
  EXPECT_FLOAT_EQ(Physics::Raycast({0, 0, 0}, kRight).distance, 19);
  sphere->SetRadius(2);
  EXPECT_FLOAT_EQ(Physics::Raycast({0, 0, 0}, kRight).distance, 16);
  sphere->SetCenter({0, 0, 10});
  // The centre is scaled too, so it lies 20 off in z, far beyond the radius of 4.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kRight));
}

TEST_F(PhysicsQueryRules, FarAndLargeCollidersAreFound) {
  const Ref<BoxCollider> ground = SceneObject::Create("Ground")->AddComponent<BoxCollider>();
  ground->SetSize({400, 1, 400});
  ground->Object().SetPosition({0, -0.5f, 0});
  const Ref<SphereCollider> far = Sphere({5000, 1, 0}, 1);
  // Its lowest point is at 2.5, above the ray at height 1, so the ray has to pass below it and go
  // on to the distant sphere.
  Sphere({1, 3, 0}, 0.5f);
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, kRight).collider, far);
  EXPECT_FLOAT_EQ(Physics::Raycast({0, 1, 0}, kRight).distance, 4999);
  // Well away from the centre of the ground, which reaches 200 to each side, so the box must be
  // found across its whole extent.
  const RaycastHit down = Physics::Raycast({150, 10, 150}, -kUp);
  EXPECT_EQ(down.collider, ground);
  EXPECT_FLOAT_EQ(down.distance, 10);
  std::array<Ref<Collider>, 4> found;
  EXPECT_EQ(Physics::OverlapSphere({-150, 0, 120}, 0.5f, found), 1);
  EXPECT_EQ(found[0], ground);
}

TEST_F(PhysicsQueryRules, AColliderAnswersForItselfOnly) {
  const Ref<SphereCollider> sphere = Sphere({0, 0, 5}, 1);
  // Lies in front of the tested sphere, on the same ray. A query on the scene would hit it first,
  // but a query on one collider must ignore it.
  Sphere({0, 0, 2}, 0.5f);
  EXPECT_FLOAT_EQ(sphere->Raycast({kZero, kForward}, 10).distance, 4);
  // The near side is 4 away, beyond the limit of 3. The ray after it starts inside the sphere,
  // which gives no hit here either.
  EXPECT_FALSE(sphere->Raycast({kZero, kForward}, 3));
  EXPECT_FALSE(sphere->Raycast({{0, 0, 5}, kForward}, 10));
  EXPECT_EQ(sphere->ClosestPoint({0, 0, 0}), Vector3(0, 0, 4));
}

}  // namespace
}  // namespace drevomil
