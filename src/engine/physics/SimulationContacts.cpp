/*
 * Finds which pairs of colliders began to touch in this step and tells their listeners. Solid
 * contacts come from Bullet's manifolds and trigger overlaps from the collider grid, but both work
 * alike: gather the pairs of now, report those absent from the sorted list of the step before,
 * then replace that list. Each new pair makes two events, one from the side of each collider.
 * Pairs that go on touching, or part, make none.
 */
#include <algorithm>

#include "engine/Log.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/SimulationWorld.h"

namespace drevomil {
namespace {

/// A contact closer than this counts as touching.
constexpr float kTouching = 0.01f;

}  // namespace

// A support stands for one collider, so `child` matters only for a body, where it is the number
// that `Rebuild` gave the part. Null when no part has that number or the collider is gone.
const Collider* Simulation::World::ColliderOf(const btCollisionObject& object, int child) const {
  if (object.getUserIndex() == kSupport) {
    return static_cast<Support*>(object.getUserPointer())->collider.Get();
  }
  const auto& body = *static_cast<SimulatedBody*>(object.getUserPointer());
  for (const Part& part : body.parts) {
    if (part.child == child) return part.collider.Get();
  }
  return nullptr;
}

void Simulation::World::CollectCollisions(std::vector<ContactEvent>& events) {
  std::vector<ContactKey> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* closest = nullptr;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Bullet also keeps points that are slightly apart, and a negative distance means
      // penetration. Of 0.03, 0.004 and -0.002 the first is ignored and the last is chosen.
      if (point.getDistance() <= kTouching && (!closest || point.getDistance() < closest->getDistance())) {
        closest = &point;
      }
    }
    // A pair without a close enough point is missing from `now`, so it enters again when it comes
    // back.
    if (!closest) continue;
    Collider* first = const_cast<Collider*>(ColliderOf(*manifold.getBody0(), closest->m_index0));
    Collider* second = const_cast<Collider*>(ColliderOf(*manifold.getBody1(), closest->m_index1));
    if (!first || !second) continue;
    const ContactKey key = KeyOf(first, second);
    if (std::ranges::find(now, key) != now.end()) continue;
    now.push_back(key);
    if (std::ranges::binary_search(collisions, key)) continue;
    // Bullet's normal points from the second toward the first.
    const Vector3 normal = FromBullet(closest->m_normalWorldOnB);
    // In each event the point lies on the surface of its own collider, and the normal points
    // toward that collider.
    events.push_back({first, second, false, FromBullet(closest->getPositionWorldOnA()), normal});
    events.push_back({second, first, false, FromBullet(closest->getPositionWorldOnB()), -normal});
  }
  // The next step searches this list by halves, which needs it sorted.
  std::ranges::sort(now);
  collisions = std::move(now);
}

void Simulation::World::CollectTriggers(std::vector<ContactEvent>& events) {
  ColliderGrid& grid = *colliderGrid;
  // Bodies have moved since the refresh at the start of the step.
  grid.Refresh();
  std::vector<ContactKey> now;
  for (int slot = 0; slot < grid.SlotCount(); ++slot) {
    const ColliderGrid::Entry& trigger = grid.At(slot);
    if (!trigger.collider || !trigger.isTrigger) continue;
    const unsigned stamp = grid.NextStamp();
    const auto test = [&](int otherSlot) {
      const ColliderGrid::Entry& other = grid.At(otherSlot);
      // The grid may offer one collider several times. The stamp, new for each trigger, lets only
      // the first offer through.
      if (otherSlot == slot || !other.collider || std::exchange(other.stamp, stamp) == stamp) return;
      // Two triggers are met once, from the first.
      if (other.isTrigger && otherSlot < slot) return;
      // A cheap test of the bounds before the exact one. Centres 3 apart with extents of 1 and 1.5
      // leave a gap of 0.5 and are rejected; a gap of 0 goes on, as touching counts.
      const Vector3 gap = glm::abs(other.bounds.center - trigger.bounds.center) - other.bounds.extents -
                          trigger.bounds.extents;
      if (gap.x > 0 || gap.y > 0 || gap.z > 0) return;
      if (!trigger.collider->CanTouch(*other.collider) || !trigger.shape.Overlaps(other.shape)) return;
      const ContactKey key = KeyOf(trigger.collider, other.collider);
      now.push_back(key);
      if (std::ranges::binary_search(overlaps, key)) return;
      events.push_back({trigger.collider, other.collider, true, {}, {}});
      events.push_back({other.collider, trigger.collider, true, {}, {}});
    };
    for (const int large : grid.Large()) test(large);
    grid.Visit(grid.RangeOf(trigger.bounds), test);
  }
  std::ranges::sort(now);
  overlaps = std::move(now);
}

// Tells only the side of `self`; the other side has its own event.
void Simulation::World::Deliver(const ContactEvent& event) {
  const auto live = [&] {
    return event.self && event.other && event.self->IsActiveAndEnabled() && event.other->IsActiveAndEnabled();
  };
  if (!live()) return;
  std::vector<Ref<ContactListener>> listeners = event.self->Object().GetComponents<ContactListener>();
  const Ref<Rigidbody> body = event.self->AttachedBody();
  // A body on the collider's own object is skipped, or its listeners would be called twice.
  if (body && &body->Object() != &event.self->Object()) {
    for (const Ref<ContactListener>& listener : body->Object().GetComponents<ContactListener>()) {
      listeners.push_back(listener);
    }
  }
  for (const Ref<ContactListener>& listener : listeners) {
    // An earlier call may have switched off either party, or this listener.
    if (!live() || !listener || !listener->IsActiveAndEnabled()) continue;
    Log::Guard(listener->Type().Name(), [&] {
      if (event.isTrigger) {
        listener->OnTriggerEnter(*event.other);
      } else {
        listener->OnCollisionEnter({event.other, event.point, event.normal});
      }
    });
  }
}

}  // namespace drevomil
