/*
 * Keeps Bullet supplied with the colliders that have no simulated body but that awake bodies are
 * near, and rules on which pairs may meet. Each step, `SyncSupports` marks the supports in
 * contact, then has `NeedSupport` add or refresh those in reach of awake bodies, and last drops or
 * places anew what is stale. A support is filed under its collider's grid slot and holds a copy of
 * what it was built from, which `Matches` holds against the grid. `MayTouch` answers Bullet's
 * broadphase through `Filter`.
 */
#include <algorithm>

#include "engine/Time.h"
#include "engine/physics/SimulationWorld.h"

namespace drevomil {
namespace {

/// How far beyond its bounds an awake body looks for what it may land on, besides its own motion.
constexpr float kSupportReach = 0.25f;
/// Steps for which a collider that no body came near stays in the simulation.
constexpr int kSupportLinger = 25;

}  // namespace

bool Simulation::World::Support::Matches(const ColliderGrid::Entry& entry) const {
  const Collider& source = *entry.collider;
  return SameShape(shape, entry.shape) && layer == source.Object().Layer() &&
         friction == FrictionOf(source) && bounciness == BouncinessOf(source);
}

void Simulation::World::SyncSupports() {
  // Counted up before any marking, so that `lastNeeded == step` means needed in this very step.
  ++step;
  // What a body rests on stays while it sleeps, so that its going can wake the body.
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // Bullet keeps a manifold while two boxes overlap, even with no contact point; only real
    // contact counts as resting.
    if (manifold.getNumContacts() == 0) continue;
    for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
      if (object->getUserIndex() == kSupport)
        static_cast<Support*>(object->getUserPointer())->lastNeeded = step;
    }
  }
  const ColliderGrid& grid = *colliderGrid;
  for (const auto& owned : bodies) {
    const SimulatedBody& body = *owned;
    if (!body.rigid->isActive() || body.touches == 0) continue;
    btVector3 low;
    btVector3 high;
    body.rigid->getAabb(low, high);
    // At 10 units a second and a step of 0.02 s this is 0.2, so the box grows by 0.45 on every
    // side.
    const float motion = Length(FromBullet(body.rigid->getLinearVelocity())) * Time::kFixedStep;
    const Bounds reach = Bounds::Between(FromBullet(low) - (motion + kSupportReach),
                                         FromBullet(high) + (motion + kSupportReach));
    const auto consider = [&](int slot) {
      const ColliderGrid::Entry& entry = grid.At(slot);
      if (!entry.collider || entry.isTrigger || !(entry.layer & body.touches)) return;
      // The distance between the two boxes along each axis; above 0 on any one they are apart. The
      // large colliders are tried whatever their place, so this test is what rules out the far
      // ones.
      const Vector3 gap = glm::abs(entry.bounds.center - reach.center) - entry.bounds.extents - reach.extents;
      if (gap.x > 0 || gap.y > 0 || gap.z > 0 || partOf.contains(entry.collider)) return;
      NeedSupport(slot);
    };
    for (const int slot : grid.Large()) consider(slot);
    grid.Visit(grid.RangeOf(reach), consider);
  }
  // What went away or changed under a resting body wakes it; what only lay unused for a while does not.
  std::erase_if(supports, [&](const auto& item) {
    const auto& [slot, support] = item;
    const ColliderGrid::Entry& entry = grid.At(slot);
    const bool gone = !support->collider || entry.collider != support->collider.Get() ||
                      partOf.contains(support->collider.Get());
    // Last needed at step 100, a support outlives step 125 and goes at 126.
    if (gone || support->lastNeeded + kSupportLinger < step) {
      // Waking comes before removal, because removal also discards the manifolds that
      // `WakeTouching` searches. Removal in turn comes before `return true`, which destroys the
      // object.
      if (gone) WakeTouching(*support->object);
      dynamics.removeCollisionObject(support->object.get());
      return true;
    }
    if (!support->Matches(entry)) {
      WakeTouching(*support->object);
      dynamics.removeCollisionObject(support->object.get());
      // Adding it again makes Bullet form its pairs afresh, so a changed layer gets a new answer
      // from `MayTouch`. `lastNeeded` stays as it was: a change doesn't prolong its stay.
      PlaceSupport(*support, entry);
    }
    return false;
  });
}

void Simulation::World::WakeTouching(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    // Manifolds hand out const objects, hence the cast.
    if (manifold.getBody0() == &object) const_cast<btCollisionObject*>(manifold.getBody1())->activate();
    if (manifold.getBody1() == &object) const_cast<btCollisionObject*>(manifold.getBody0())->activate();
  }
}

void Simulation::World::NeedSupport(int slot) {
  const ColliderGrid::Entry& entry = colliderGrid->At(slot);
  std::unique_ptr<Support>& support = supports[slot];
  // The slot has passed to another collider; the old object must leave the world before it is
  // freed.
  if (support && support->collider.Get() != entry.collider) {
    dynamics.removeCollisionObject(support->object.get());
    support.reset();
  }
  if (!support) {
    support = std::make_unique<Support>();
    support->collider = entry.collider;
    support->object = std::make_unique<btCollisionObject>();
    // `MayTouch` and `SyncSupports` get back to the support through this address, which holds
    // because the support lives on the heap, outside the map.
    support->object->setUserPointer(support.get());
    support->object->setUserIndex(kSupport);
    PlaceSupport(*support, entry);
  }
  support->lastNeeded = step;
}

// The object must be out of the world when this is called. It is added last, since Bullet takes
// its box from the shape and transform at that moment.
void Simulation::World::PlaceSupport(Support& support, const ColliderGrid::Entry& entry) {
  const Collider& collider = *entry.collider;
  support.shape = entry.shape;
  support.layer = collider.Object().Layer();
  support.friction = FrictionOf(collider);
  support.bounciness = BouncinessOf(collider);
  btTransform placement;
  support.bulletShape = MakeShape(entry.shape, placement);
  support.object->setCollisionShape(support.bulletShape.get());
  support.object->setWorldTransform(placement);
  support.object->setFriction(support.friction);
  support.object->setRestitution(support.bounciness);
  dynamics.addCollisionObject(support.object.get());
}

bool Simulation::World::MayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  // Two supports never pair; at least one side has to be a body.
  if (a.getUserIndex() != kBody && b.getUserIndex() != kBody) return false;
  const btCollisionObject& bodyObject = a.getUserIndex() == kBody ? a : b;
  const btCollisionObject& otherObject = &bodyObject == &a ? b : a;
  const auto& body = *static_cast<const SimulatedBody*>(bodyObject.getUserPointer());
  const auto anyTouches = [&](const Collider& other) {
    return std::ranges::any_of(body.parts, [&](const Part& part) {
      // Triggers have child -1 and are passed over, so a body of triggers alone touches nothing
      // here.
      return part.child >= 0 && part.collider && part.collider->CanTouch(other);
    });
  };
  if (otherObject.getUserIndex() == kSupport) {
    const Collider* other = static_cast<const Support*>(otherObject.getUserPointer())->collider.Get();
    return other && anyTouches(*other);
  }
  const auto& otherBody = *static_cast<const SimulatedBody*>(otherObject.getUserPointer());
  // One pair of solid parts that may touch lets the whole bodies pair.
  return std::ranges::any_of(otherBody.parts, [&](const Part& part) {
    return part.child >= 0 && part.collider && anyTouches(*part.collider);
  });
}

}  // namespace drevomil
