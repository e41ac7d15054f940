/*
 * Keeps a Bullet world in step with the scene. Once a physics step the scene's colliders,
 * velocities and pushes go into Bullet, Bullet moves the bodies, and their poses and velocities
 * are written back to the scene objects. Contacts are then compared with those of the step before,
 * and listeners hear of the new ones last. Adding a body or joint only records it; its Bullet
 * object is made by the next sync. Bullet holds plain pointers to what `World` owns, so things
 * leave the Bullet world before they are destroyed.
 */
#include "engine/physics/Simulation.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SimulationWorld.h"

namespace drevomil {
namespace {

/// The turn that takes one direction of length 1 onto another.
Quaternion TurnBetween(const Vector3& from, const Vector3& to) {
  // For unit directions, (1 + cos, sin * axis) has the direction of the half-angle quaternion, so
  // normalizing it is enough and no trigonometry is needed. From (0, 1, 0) to (1, 0, 0): w is 1,
  // the cross product is (0, 0, -1), and the result is about (0.707, 0, 0, -0.707), a quarter turn
  // about -z.
  const float w = 1 + dot(from, to);
  // Opposite directions leave both w and the cross product near zero, with nothing to normalize.
  // Half a turn about any perpendicular axis will do; the test on x picks a helper axis that is
  // not nearly parallel to `from`.
  if (w < kShortestVector) {
    const Vector3 side = std::abs(from.x) < 0.9f ? cross(from, kRight) : cross(from, kUp);
    return Normalized(Quaternion(0, Normalized(side)));
  }
  return Normalized(Quaternion(w, cross(from, to)));
}

/// A solid seen from a frame: from the world, or from a body.
Shape InFrame(const Shape& shape, const Vector3& position, const Quaternion& rotation) {
  const Quaternion inverse = Inverse(rotation);
  Shape local = shape;
  local.center = inverse * (shape.center - position);
  // A capsule's direction lives in its segment, so the segment itself is turned; a box keeps its
  // half size and turns its rotation instead. The radius and the sizes stay as they are, since a
  // frame only shifts and turns.
  if (shape.isBox) {
    local.rotation = Normalized(inverse * shape.rotation);
  } else {
    local.extents = inverse * shape.extents;
  }
  return local;
}

// Takes the place of Bullet's own rule, which multiplies the two: 0.6 against 0.2 gives 0.4 here,
// not 0.12.
btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) / 2;
}

btScalar MeanBounciness(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}

}  // namespace

bool Simulation::World::SameShape(const Shape& a, const Shape& b) {
  return a.center == b.center && a.radius == b.radius && a.extents == b.extents && a.isBox == b.isBox &&
         a.rotation == b.rotation;
}

// `placement` receives the pose of the shape within the frame that `shape` is given in, because
// Bullet's primitives are centred on their own origin and cannot hold an offset.
std::unique_ptr<btCollisionShape> Simulation::World::MakeShape(const Shape& shape, btTransform& placement) {
  if (shape.isBox) {
    placement = Placement(shape.rotation, shape.center);
    return std::make_unique<btBoxShape>(ToBullet(shape.extents));
  }
  // The length is tested before it is used as a divisor below; a segment too short to have a
  // direction becomes a sphere.
  const float halfLength = Length(shape.extents);
  if (halfLength < kShortestVector) {
    placement = Placement(kNoRotation, shape.center);
    return std::make_unique<btSphereShape>(shape.radius);
  }
  // Bullet's capsules lie along y.
  placement = Placement(TurnBetween(kUp, shape.extents / halfLength), shape.center);
  // Bullet's height is the distance between the centres of the caps. A half segment of length 0.5
  // with radius 0.25 gives a height of 1 and a capsule 1.5 long from tip to tip.
  return std::make_unique<btCapsuleShape>(shape.radius, 2 * halfLength);
}

float Simulation::World::FrictionOf(const Collider& collider) {
  return collider.Material() ? collider.Material()->friction : PhysicsMaterial{}.friction;
}

float Simulation::World::BouncinessOf(const Collider& collider) {
  return collider.Material() ? collider.Material()->bounciness : PhysicsMaterial{}.bounciness;
}

Simulation::World::World() {
  dynamics.setGravity(ToBullet(Physics::kGravity));
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  // These two callbacks are globals of Bullet, so they hold for every Bullet world in the process.
  gCalculateCombinedFrictionCallback = &MeanFriction;
  gCalculateCombinedRestitutionCallback = &MeanBounciness;
}

Simulation::World::~World() {
  // Constraints refer to rigid bodies, so they go before the bodies do.
  for (const auto& joint : joints) DropConstraint(*joint);
  for (const auto& body : bodies) {
    if (body->rigid) dynamics.removeRigidBody(body->rigid.get());
  }
  for (const auto& [slot, support] : supports) dynamics.removeCollisionObject(support->object.get());
}

// Null for a body that was not added, and for a null pointer, as `Add` only stores addresses of
// real bodies.
SimulatedBody* Simulation::World::Find(const Rigidbody* body) const {
  const auto found = bodyOf.find(body);
  return found == bodyOf.end() ? nullptr : found->second;
}

// Walks the hierarchy depth first from the body's object. `SyncBodies` compares the result with
// the earlier list place by place, so the order must stay the same for an unchanged hierarchy.
std::vector<Simulation::World::Part> Simulation::World::CollectParts(const SimulatedBody& body) const {
  const SceneObject& root = body.Body().Object();
  const Vector3 position = root.Position();
  const Quaternion rotation = root.Rotation();
  std::vector<Part> parts;
  const auto gather = [&](const auto& self, const SceneObject& object) -> void {
    // A child with a rigidbody of its own ends the walk there: its colliders, and those below it,
    // are not parts of this body.
    if (&object != &root && object.GetComponent<Rigidbody>()) return;
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
      if (!collider->IsActiveAndEnabled()) continue;
      parts.push_back({collider, collider.Get(), InFrame(collider->WorldShape(), position, rotation),
                       object.Layer(), collider->IsTrigger(), collider->Material().get()});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = *object.Child(i);
      if (child.IsActiveInHierarchy()) self(self, child);
    }
  };
  gather(gather, root);
  return parts;
}

// Makes the compound anew from `parts`, and the rigid body too on the first call. The body is out
// of the Bullet world while its shape, mass and layer mask change, and is added again afterwards.
void Simulation::World::Rebuild(SimulatedBody& body, std::vector<Part> parts) {
  if (body.rigid) dynamics.removeRigidBody(body.rigid.get());
  for (const Part& part : body.parts) partOf.erase(part.key);
  auto compound = std::make_unique<btCompoundShape>();
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  body.parts = std::move(parts);
  body.touches = 0;
  float friction = 0;
  float bounciness = 0;
  for (Part& part : body.parts) {
    partOf[part.key] = &body;
    // Triggers stay listed as parts but get no solid, so child numbers can differ from places in
    // the list: with a trigger, a box and a sphere, the box is child 0 and the sphere child 1.
    // `ColliderOf` relies on `child` to find the way back.
    if (part.isTrigger) continue;
    btTransform placement;
    childShapes.push_back(MakeShape(part.local, placement));
    part.child = compound->getNumChildShapes();
    compound->addChildShape(placement, childShapes.back().get());
    body.touches |= LayerTable::CollidesWith(part.layer);
    friction += FrictionOf(*part.collider);
    bounciness += BouncinessOf(*part.collider);
  }
  // At least 1, so that a body with only triggers does not divide by zero. Otherwise the body gets
  // the mean of its solids: frictions of 0.2 and 0.6 make 0.4.
  const int solids = std::max(compound->getNumChildShapes(), 1);
  btVector3 inertia(0, 0, 0);
  // Without solids the inertia stays zero, which Bullet takes as a body that no torque can turn.
  if (compound->getNumChildShapes() > 0) compound->calculateLocalInertia(body.Mass(), inertia);

  if (!body.rigid) {
    const btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, compound.get(), inertia);
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    body.rigid->setUserIndex(kBody);
    body.rigid->setSleepingThresholds(0.1f, 0.1f);
  } else {
    body.rigid->setCollisionShape(compound.get());
    body.rigid->setMassProps(body.Mass(), inertia);
  }
  // The old shapes go only once Bullet has let go of them.
  body.compound = std::move(compound);
  body.childShapes = std::move(childShapes);
  body.rigid->setFriction(friction / solids);
  body.rigid->setRestitution(bounciness / solids);
  body.rigid->setDamping(std::min(body.Drag(), 1.f), std::min(body.AngularDrag(), 1.f));
  // Without this flag `addRigidBody` would give the body the world's gravity. Its own is set after
  // adding, and after the mass, because Bullet stores gravity as a force.
  body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  dynamics.addRigidBody(body.rigid.get());
  body.rigid->setGravity(ToBullet(body.UsesGravity() ? Physics::kGravity : kZero));
  // `SyncBodies` reads the world inertia for angular impulses before Bullet's step would refresh
  // it.
  body.rigid->updateInertiaTensor();
}

// Puts the body where the scene has its object. It is woken as well, since a sleeping body would
// not be moved on from its new place.
void Simulation::World::Launch(SimulatedBody& body) {
  const SceneObject& object = body.Body().Object();
  body.rigid->setWorldTransform(Placement(object.Rotation(), object.Position()));
  body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
  body.rigid->activate(true);
}

void Simulation::World::SyncBodies() {
  const unsigned generation = colliderGrid->Generation();
  // The exchange stands first so that it always runs; behind the `||` it could be skipped and
  // leave the flag set for another step.
  const bool recollect = std::exchange(partsChanged, false) || generation != gridGeneration;
  gridGeneration = generation;
  for (const auto& owned : bodies) {
    SimulatedBody& body = *owned;
    const bool isNew = body.rigid == nullptr;
    // Parts that moved against the body, changed their size or their kind make a new shape.
    bool reshape = isNew || recollect;
    if (!reshape) {
      const SceneObject& object = body.Body().Object();
      for (const Part& part : body.parts) {
        if (!part.collider || part.collider->IsTrigger() != part.isTrigger ||
            part.collider->Object().Layer() != part.layer ||
            part.collider->Material().get() != part.material ||
            !SameShape(InFrame(part.collider->WorldShape(), object.Position(), object.Rotation()),
                       part.local)) {
          reshape = true;
          break;
        }
      }
    }
    if (reshape) {
      std::vector<Part> parts = CollectParts(body);
      // A changed grid often leaves a given body as it was, so it is rebuilt only when its parts
      // differ. A new body is always rebuilt, even without parts, because the code below needs
      // `rigid`.
      const bool same =
          !isNew && parts.size() == body.parts.size() &&
          std::equal(parts.begin(), parts.end(), body.parts.begin(), [](const Part& a, const Part& b) {
            return a.collider == b.collider && a.layer == b.layer && a.isTrigger == b.isTrigger &&
                   a.material == b.material && SameShape(a.local, b.local);
          });
      if (!same) Rebuild(body, std::move(parts));
    }
    if (isNew || std::exchange(body.MovedByScene(), false)) Launch(body);

    if (std::exchange(body.Disturbed(), false)) body.rigid->activate(true);
    // Taken before the sleep check, so that no push is left over to act in a later step.
    const auto pushes = std::exchange(body.Pushes(), {});
    if (!body.rigid->isActive()) continue;
    // `spinChange` is added as it is, while an angular impulse first passes through the inverse
    // inertia: an impulse of 0.5 about an axis with inverse inertia 2 adds 1 radian per second.
    const Vector3 spin = body.AngularVelocity() + pushes.spinChange +
                         FromBullet(body.rigid->getInvInertiaTensorWorld() * ToBullet(pushes.angularImpulse));
    body.rigid->setLinearVelocity(ToBullet(body.Velocity() + pushes.velocityChange));
    body.rigid->setAngularVelocity(ToBullet(spin));
  }
}

// Needs `SyncBodies` to have run, which gives each body its `rigid`. Joints are projected first,
// as that changes the poses read below.
void Simulation::World::PlaceBodies() {
  for (const auto& joint : joints) {
    if (joint->constraint) Project(*joint);
  }
  placing = true;
  for (const auto& owned : bodies) {
    SimulatedBody& body = *owned;
    const btTransform& pose = body.rigid->getWorldTransform();
    SceneObject& object = body.Body().Object();
    // The object of a sleeping body is left untouched, but its velocities and sleep state are
    // still copied.
    if (body.rigid->isActive()) {
      object.SetPositionAndRotation(FromBullet(pose.getOrigin()), Normalized(FromBullet(pose.getRotation())));
      // Read back, so that the next move by the scene is heard of.
      object.Position();
    }
    body.Velocity() = FromBullet(body.rigid->getLinearVelocity());
    body.AngularVelocity() = FromBullet(body.rigid->getAngularVelocity());
    body.Sleeping() = !body.rigid->isActive();
  }
  placing = false;
}

Simulation::Simulation() : world_(std::make_unique<World>()) {
  Engine::Current().AddHook(FramePhase::Simulation, [] { simulation->Step(); });
}

// Defined here because destroying the `unique_ptr` needs the full definition of `World`, which the
// header only declares.
Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& body) {
  auto simulated = std::make_unique<SimulatedBody>(body);
  simulated->Simulated() = true;
  world_->bodyOf[&body] = simulated.get();
  world_->bodies.push_back(std::move(simulated));
  // Colliders may change hands: a body higher in the hierarchy has to give up those that now
  // belong to this one.
  world_->partsChanged = true;
}

void Simulation::Remove(Rigidbody& body) {
  World& world = *world_;
  SimulatedBody* simulated = world.Find(&body);
  if (!simulated) return;
  // The joint entries stay, without constraint or bodies, so that `SyncJoints` can make them again
  // if the body returns.
  for (const auto& joint : world.joints) {
    if (joint->body != simulated && joint->connected != simulated) continue;
    world.DropConstraint(*joint);
    joint->body = joint->connected = nullptr;
  }
  for (const World::Part& part : simulated->parts) world.partOf.erase(part.key);
  if (simulated->rigid) world.dynamics.removeRigidBody(simulated->rigid.get());
  simulated->Simulated() = false;
  world.bodyOf.erase(&body);
  std::erase_if(world.bodies, [&](const auto& owned) { return owned.get() == simulated; });
  world.partsChanged = true;
}

void Simulation::Add(ConfigurableJoint& joint) {
  world_->joints.push_back(std::make_unique<World::Joint>(World::Joint{.component = &joint}));
  world_->joints.back()->TakeRest();
}

void Simulation::Remove(ConfigurableJoint& joint) {
  std::erase_if(world_->joints, [&](const auto& owned) {
    if (owned->component != &joint) return false;
    world_->DropConstraint(*owned);
    return true;
  });
}

// Bullet asks the overlap filter when a pair is formed, not each step. Refreshing the proxy drops
// the cached pairs, so that they are formed and filtered anew.
void Simulation::Refilter(Collider& first, Collider& second) {
  World& world = *world_;
  for (const Collider* collider : {&first, &second}) {
    if (const auto part = world.partOf.find(collider); part != world.partOf.end() && part->second->rigid) {
      world.dynamics.refreshBroadphaseProxy(part->second->rigid.get());
    }
    for (const auto& [slot, support] : world.supports) {
      if (support->collider.Get() == collider) world.dynamics.refreshBroadphaseProxy(support->object.get());
    }
  }
}

void Simulation::Forget(const Collider& collider) {
  const auto involves = [&](const World::ContactKey& key) {
    return key.first == &collider || key.second == &collider;
  };
  // Erasing keeps the order of the rest, so the lists stay sorted for the binary searches.
  std::erase_if(world_->collisions, involves);
  std::erase_if(world_->overlaps, involves);
}

bool Simulation::IsPlacingBodies() const { return world_->placing; }

void Simulation::Step() {
  World& world = *world_;
  colliderGrid->Refresh();
  world.SyncBodies();
  world.SyncJoints();
  world.SyncSupports();
  // With 0 substeps Bullet advances by exactly the time given, in one step, and neither saves up
  // time nor interpolates.
  world.dynamics.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep);
  world.PlaceBodies();
  std::vector<World::ContactEvent> events;
  world.CollectCollisions(events);
  world.CollectTriggers(events);
  // Delivered last from a local list, since listeners may add or remove bodies and colliders.
  for (const World::ContactEvent& event : events) World::Deliver(event);
}

}  // namespace drevomil
