#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/ColliderGrid.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace drevomil {
namespace {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform Placement(const Quaternion& rotation, const Vector3& position) {
  return btTransform(ToBullet(Normalized(rotation)), ToBullet(position));
}

/// The turn that takes one direction of length 1 onto another.
Quaternion TurnBetween(const Vector3& from, const Vector3& to) {
  const float w = 1 + dot(from, to);
  if (w < kShortestVector) {
    const Vector3 side = std::abs(from.x) < 0.9f ? cross(from, kRight) : cross(from, kUp);
    return Normalized(Quaternion(0, Normalized(side)));
  }
  return Normalized(Quaternion(w, cross(from, to)));
}

bool SameShape(const Shape& a, const Shape& b) {
  return a.center == b.center && a.radius == b.radius && a.extents == b.extents && a.isBox == b.isBox &&
         a.rotation == b.rotation;
}

/// A solid seen from a frame: from the world, or from a body.
Shape InFrame(const Shape& shape, const Vector3& position, const Quaternion& rotation) {
  const Quaternion inverse = Inverse(rotation);
  Shape local = shape;
  local.center = inverse * (shape.center - position);
  if (shape.isBox) {
    local.rotation = Normalized(inverse * shape.rotation);
  } else {
    local.extents = inverse * shape.extents;
  }
  return local;
}

/// Bullet's solid for ours, with where it sits in the frame that ours is given in.
std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape, btTransform& placement) {
  if (shape.isBox) {
    placement = Placement(shape.rotation, shape.center);
    return std::make_unique<btBoxShape>(ToBullet(shape.extents));
  }
  const float halfLength = Length(shape.extents);
  if (halfLength < kShortestVector) {
    placement = Placement(kNoRotation, shape.center);
    return std::make_unique<btSphereShape>(shape.radius);
  }
  // Bullet's capsules lie along y.
  placement = Placement(TurnBetween(kUp, shape.extents / halfLength), shape.center);
  return std::make_unique<btCapsuleShape>(shape.radius, 2 * halfLength);
}

float FrictionOf(const Collider& collider) {
  return collider.Material() ? collider.Material()->friction : PhysicsMaterial{}.friction;
}
float BouncinessOf(const Collider& collider) {
  return collider.Material() ? collider.Material()->bounciness : PhysicsMaterial{}.bounciness;
}

btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) / 2;
}
btScalar MeanBounciness(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}

/// A contact closer than this counts as touching.
constexpr float kTouching = 0.01f;
/// How far beyond its bounds an awake body looks for what it may land on, besides its own motion.
constexpr float kSupportReach = 0.25f;
/// Steps for which a collider that no body came near stays in the simulation.
constexpr int kSupportLinger = 25;
/// A locked joint torn further apart than this is put back.
constexpr float kProjectionDistance = 0.1f;
/// Bullet's order of angles needs the middle one within a right angle.
constexpr float kLargestMiddleAngle = 89 * kDegToRad;

enum PartyKind { kBody = 1, kSupport = 2 };

struct Part {
  Ref<Collider> collider;
  /// Its address, by which it is known even once it is gone.
  const Collider* key = nullptr;
  Shape local;
  int layer = 0;
  bool isTrigger = false;
  /// Among the compound's children; -1 for a trigger, which is not one.
  int child = -1;
};

using ContactKey = std::pair<const Collider*, const Collider*>;

ContactKey KeyOf(const Collider* a, const Collider* b) { return a < b ? ContactKey{a, b} : ContactKey{b, a}; }

}  // namespace

/// One simulated `Rigidbody`: its Bullet body, and the colliders that make up its shape.
class SimulatedBody {
 public:
  explicit SimulatedBody(Rigidbody& body) : component(&body) {}

  Rigidbody& Body() const { return *component; }
  Rigidbody::Pushes& Pushes() const { return component->pushes_; }
  Vector3& Velocity() const { return component->velocity_; }
  Vector3& AngularVelocity() const { return component->angularVelocity_; }
  bool& Sleeping() const { return component->sleeping_; }
  bool& Disturbed() const { return component->disturbed_; }
  bool& Simulated() const { return component->simulated_; }
  bool& MovedByScene() const { return component->movedByScene_; }
  float Mass() const { return component->mass_; }
  float Drag() const { return component->drag_; }
  float AngularDrag() const { return component->angularDrag_; }
  bool UsesGravity() const { return component->useGravity_; }

  Rigidbody* component;
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::unique_ptr<btRigidBody> rigid;
  /// The layers that its solid parts collide with.
  LayerMask touches = 0;
};

namespace {

/// A collider without a simulated body, that an awake body has come near.
struct Support {
  /// Whether it still stands where and as the collider does.
  bool Matches(const ColliderGrid::Entry& entry) const {
    const Collider& source = *entry.collider;
    return SameShape(shape, entry.shape) && layer == source.Object().Layer() &&
           friction == FrictionOf(source) && bounciness == BouncinessOf(source);
  }

  Ref<Collider> collider;
  Shape shape;
  int layer = 0;
  float friction = 0;
  float bounciness = 0;
  int lastNeeded = 0;
  std::unique_ptr<btCollisionShape> bulletShape;
  std::unique_ptr<btCollisionObject> object;
};

struct SimulatedJoint {
  ConfigurableJoint* component;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  SimulatedBody* body = nullptr;
  SimulatedBody* connected = nullptr;
  /// What the constraint was made for; a change of its frames makes a new one.
  JointSettings madeFor;
  /// What its limits and drives were last set from; a change wakes the bodies.
  JointSettings tunedFor;
  /// The pose that turns are counted from: the turns of this object and of the connected one when the joint
  /// was enabled, or last given another connected body.
  Quaternion rest{1, 0, 0, 0};
  Quaternion connectedRest{1, 0, 0, 0};
  Ref<Rigidbody> restFor;

  void TakeRest() {
    rest = component->Object().Rotation();
    restFor = component->connectedBody;
    connectedRest = restFor ? restFor->Object().Rotation() : kNoRotation;
  }
};

struct ContactEvent {
  Ref<Collider> self;
  Ref<Collider> other;
  bool isTrigger;
  Vector3 point;
  /// Away from `other`.
  Vector3 normal;
};

}  // namespace

struct Simulation::World {
  World();
  ~World();

  struct Filter final : btOverlapFilterCallback {
    explicit Filter(World& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
      return world.MayTouch(*static_cast<btCollisionObject*>(a->m_clientObject),
                            *static_cast<btCollisionObject*>(b->m_clientObject));
    }
    World& world;
  };

  SimulatedBody* Find(const Rigidbody* body) const;
  bool MayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
  const Collider* ColliderOf(const btCollisionObject& object, int child) const;

  void SyncBodies();
  std::vector<Part> CollectParts(const SimulatedBody& body) const;
  void Rebuild(SimulatedBody& body, std::vector<Part> parts);
  void Launch(SimulatedBody& body);
  void SyncJoints();
  void MakeConstraint(SimulatedJoint& joint);
  void Tune(SimulatedJoint& joint);
  void DropConstraint(SimulatedJoint& joint);
  void SyncSupports();
  void NeedSupport(int slot);
  void WakeTouching(const btCollisionObject& object);
  void PlaceSupport(Support& support, const ColliderGrid::Entry& entry);
  void PlaceBodies();
  void Project(const SimulatedJoint& joint);
  void CollectCollisions(std::vector<ContactEvent>& events);
  void CollectTriggers(std::vector<ContactEvent>& events);
  static void Deliver(const ContactEvent& event);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  Filter filter{*this};

  std::vector<std::unique_ptr<SimulatedBody>> bodies;
  std::unordered_map<const Rigidbody*, SimulatedBody*> bodyOf;
  /// The solid and trigger colliders that make up simulated bodies.
  std::unordered_map<const Collider*, SimulatedBody*> partOf;
  std::vector<std::unique_ptr<SimulatedJoint>> joints;
  std::unordered_map<int, std::unique_ptr<Support>> supports;
  std::vector<ContactKey> collisions;
  std::vector<ContactKey> overlaps;
  unsigned gridGeneration = 0;
  bool partsChanged = true;
  bool placing = false;
  int step = 0;
};

Simulation::World::World() {
  dynamics.setGravity(ToBullet(Physics::kGravity));
  dynamics.getPairCache()->setOverlapFilterCallback(&filter);
  gCalculateCombinedFrictionCallback = &MeanFriction;
  gCalculateCombinedRestitutionCallback = &MeanBounciness;
}

Simulation::World::~World() {
  for (const auto& joint : joints) DropConstraint(*joint);
  for (const auto& body : bodies) dynamics.removeRigidBody(body->rigid.get());
  for (const auto& [slot, support] : supports) dynamics.removeCollisionObject(support->object.get());
}

SimulatedBody* Simulation::World::Find(const Rigidbody* body) const {
  const auto found = bodyOf.find(body);
  return found == bodyOf.end() ? nullptr : found->second;
}

const Collider* Simulation::World::ColliderOf(const btCollisionObject& object, int child) const {
  if (object.getUserIndex() == kSupport)
    return static_cast<Support*>(object.getUserPointer())->collider.Get();
  const auto& body = *static_cast<SimulatedBody*>(object.getUserPointer());
  for (const Part& part : body.parts) {
    if (part.child == child) return part.collider.Get();
  }
  return nullptr;
}

bool Simulation::World::MayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
  if (a.getUserIndex() != kBody && b.getUserIndex() != kBody) return false;
  const btCollisionObject& bodyObject = a.getUserIndex() == kBody ? a : b;
  const btCollisionObject& otherObject = &bodyObject == &a ? b : a;
  const auto& body = *static_cast<const SimulatedBody*>(bodyObject.getUserPointer());
  const auto anyTouches = [&](const Collider& other) {
    return std::ranges::any_of(body.parts, [&](const Part& part) {
      return part.child >= 0 && part.collider && part.collider->CanTouch(other);
    });
  };
  if (otherObject.getUserIndex() == kSupport) {
    const Collider* other = static_cast<const Support*>(otherObject.getUserPointer())->collider.Get();
    return other && anyTouches(*other);
  }
  const auto& otherBody = *static_cast<const SimulatedBody*>(otherObject.getUserPointer());
  return std::ranges::any_of(otherBody.parts, [&](const Part& part) {
    return part.child >= 0 && part.collider && anyTouches(*part.collider);
  });
}

std::vector<Part> Simulation::World::CollectParts(const SimulatedBody& body) const {
  const SceneObject& root = body.Body().Object();
  const Vector3 position = root.Position();
  const Quaternion rotation = root.Rotation();
  std::vector<Part> parts;
  const auto gather = [&](const auto& self, const SceneObject& object) -> void {
    if (&object != &root && object.GetComponent<Rigidbody>()) return;
    for (const Ref<Collider>& collider : object.GetComponents<Collider>()) {
      if (!collider->IsActiveAndEnabled()) continue;
      parts.push_back({collider, collider.Get(), InFrame(collider->WorldShape(), position, rotation),
                       object.Layer(), collider->IsTrigger()});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
      const SceneObject& child = *object.Child(i);
      if (child.IsActiveInHierarchy()) self(self, child);
    }
  };
  gather(gather, root);
  return parts;
}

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
    if (part.isTrigger) continue;
    btTransform placement;
    childShapes.push_back(MakeShape(part.local, placement));
    part.child = compound->getNumChildShapes();
    compound->addChildShape(placement, childShapes.back().get());
    body.touches |= LayerTable::CollidesWith(part.layer);
    friction += FrictionOf(*part.collider);
    bounciness += BouncinessOf(*part.collider);
  }
  const int solids = std::max(compound->getNumChildShapes(), 1);
  btVector3 inertia(0, 0, 0);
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
  body.rigid->setFlags(body.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  dynamics.addRigidBody(body.rigid.get());
  body.rigid->setGravity(ToBullet(body.UsesGravity() ? Physics::kGravity : kZero));
  body.rigid->updateInertiaTensor();
}

void Simulation::World::Launch(SimulatedBody& body) {
  const SceneObject& object = body.Body().Object();
  body.rigid->setWorldTransform(Placement(object.Rotation(), object.Position()));
  body.rigid->setInterpolationWorldTransform(body.rigid->getWorldTransform());
  body.rigid->activate(true);
}

void Simulation::World::SyncBodies() {
  const unsigned generation = colliderGrid->Generation();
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
            !SameShape(InFrame(part.collider->WorldShape(), object.Position(), object.Rotation()),
                       part.local)) {
          reshape = true;
          break;
        }
      }
    }
    if (reshape) {
      std::vector<Part> parts = CollectParts(body);
      const bool same =
          !isNew && parts.size() == body.parts.size() &&
          std::equal(parts.begin(), parts.end(), body.parts.begin(), [](const Part& a, const Part& b) {
            return a.collider == b.collider && a.layer == b.layer && a.isTrigger == b.isTrigger &&
                   SameShape(a.local, b.local);
          });
      if (!same) Rebuild(body, std::move(parts));
    }
    if (isNew || std::exchange(body.MovedByScene(), false)) Launch(body);

    if (std::exchange(body.Disturbed(), false)) body.rigid->activate(true);
    const auto pushes = std::exchange(body.Pushes(), {});
    if (!body.rigid->isActive()) continue;
    const Vector3 spin = body.AngularVelocity() + pushes.spinChange +
                         FromBullet(body.rigid->getInvInertiaTensorWorld() * ToBullet(pushes.angularImpulse));
    body.rigid->setLinearVelocity(ToBullet(body.Velocity() + pushes.velocityChange));
    body.rigid->setAngularVelocity(ToBullet(spin));
  }
}

void Simulation::World::SyncJoints() {
  for (const auto& owned : joints) {
    SimulatedJoint& joint = *owned;
    const ConfigurableJoint& settings = *joint.component;
    if (settings.connectedBody != joint.restFor) joint.TakeRest();
    SimulatedBody* body = Find(settings.GetComponent<Rigidbody>().Get());
    SimulatedBody* connected = Find(settings.connectedBody.Get());
    const bool remake =
        !joint.constraint || body != joint.body || connected != joint.connected ||
        settings.connectedBody != joint.madeFor.connectedBody || settings.anchor != joint.madeFor.anchor ||
        settings.connectedAnchor != joint.madeFor.connectedAnchor ||
        settings.autoConfigureConnectedAnchor != joint.madeFor.autoConfigureConnectedAnchor ||
        settings.axis != joint.madeFor.axis || settings.secondaryAxis != joint.madeFor.secondaryAxis ||
        settings.configuredInWorldSpace != joint.madeFor.configuredInWorldSpace;
    if (remake) {
      DropConstraint(joint);
      joint.body = body;
      joint.connected = connected;
      if (body) MakeConstraint(joint);
    }
    if (joint.constraint) Tune(joint);
  }
}

void Simulation::World::MakeConstraint(SimulatedJoint& joint) {
  const ConfigurableJoint& settings = *joint.component;
  const SceneObject& object = settings.Object();
  const Quaternion space =
      settings.configuredInWorldSpace ? Inverse(joint.rest) * settings.JointSpace() : settings.JointSpace();
  const Vector3 anchor = settings.anchor * object.WorldScale();
  const btTransform frameInBody = Placement(space, anchor);
  const Quaternion worldSpace = joint.rest * space;
  const Vector3 worldAnchor = object.TransformPoint(settings.anchor);

  btRigidBody* other = &btTypedConstraint::getFixedBody();
  btTransform frameInOther;
  if (joint.connected) {
    const SceneObject& connected = joint.connected->Body().Object();
    const Vector3 pivot = settings.autoConfigureConnectedAnchor
                              ? Inverse(connected.Rotation()) * (worldAnchor - connected.Position())
                              : settings.connectedAnchor * connected.WorldScale();
    frameInOther = Placement(Inverse(joint.connectedRest) * worldSpace, pivot);
    other = joint.connected->rigid.get();
  } else {
    // A connected body that is not simulated holds the joint where it stands now.
    const Vector3 pivot = settings.autoConfigureConnectedAnchor ? worldAnchor
                          : settings.connectedBody
                              ? settings.connectedBody->Object().TransformPoint(settings.connectedAnchor)
                              : settings.connectedAnchor;
    frameInOther = Placement(worldSpace, pivot);
  }
  // Bullet measures its second body against its first: here, this one against the other.
  joint.constraint =
      std::make_unique<btGeneric6DofSpring2Constraint>(*other, *joint.body->rigid, frameInOther, frameInBody);
  joint.madeFor = settings;
  dynamics.addConstraint(joint.constraint.get(), true);
  joint.body->rigid->activate(true);
}

void Simulation::World::Tune(SimulatedJoint& joint) {
  const ConfigurableJoint& settings = *joint.component;
  btGeneric6DofSpring2Constraint& constraint = *joint.constraint;
  if (joint.tunedFor != settings) {
    joint.tunedFor = settings;
    joint.body->rigid->activate(true);
    if (joint.connected) joint.connected->rigid->activate(true);
  }
  const auto limit = [&](int axis, JointMotion motion, float low, float high) {
    if (motion == JointMotion::Locked) return constraint.setLimit(axis, 0, 0);
    if (motion == JointMotion::Free) return constraint.setLimit(axis, 1, -1);
    constraint.setLimit(axis, low, high);
  };
  const float reach = std::max(settings.linearLimit, 0.f);
  limit(0, settings.xMotion, -reach, reach);
  limit(1, settings.yMotion, -reach, reach);
  limit(2, settings.zMotion, -reach, reach);
  const float yLimit = std::min(std::abs(settings.angularYLimit) * kDegToRad, kLargestMiddleAngle);
  const float zLimit = std::abs(settings.angularZLimit) * kDegToRad;
  limit(3, settings.angularXMotion, settings.lowAngularXLimit * kDegToRad,
        settings.highAngularXLimit * kDegToRad);
  limit(4, settings.angularYMotion, -yLimit, yLimit);
  limit(5, settings.angularZMotion, -zLimit, zLimit);

  // The body is driven to turn, within joint space, by the inverse of the target.
  btVector3 target;
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBullet(Inverse(settings.targetRotation))),
                                                   target);
  constraint.calculateTransforms();
  const JointMotion motions[3] = {settings.angularXMotion, settings.angularYMotion, settings.angularZMotion};
  for (int axis = 0; axis < 3; ++axis) {
    const JointDrive& drive = settings.rotationDriveMode == RotationDriveMode::Slerp ? settings.slerpDrive
                              : axis == 0                                            ? settings.angularXDrive
                                          : settings.angularYZDrive;
    const bool driven = (drive.positionSpring > 0 || drive.positionDamper > 0) &&
                        !(settings.enablePreprocessing && motions[axis] == JointMotion::Locked);
    const int index = 3 + axis;
    constraint.enableSpring(index, driven);
    if (!driven) continue;
    // The spring's pull is held to the drive's largest torque.
    const float error = std::abs(constraint.getAngle(axis) - target[axis]);
    const float stiffness =
        error > 0 ? std::min(drive.positionSpring, drive.maximumForce / error) : drive.positionSpring;
    constraint.setStiffness(index, stiffness);
    constraint.setDamping(index, drive.positionDamper);
    constraint.setEquilibriumPoint(index, target[axis]);
  }
}

void Simulation::World::DropConstraint(SimulatedJoint& joint) {
  if (!joint.constraint) return;
  dynamics.removeConstraint(joint.constraint.get());
  joint.constraint.reset();
}

void Simulation::World::SyncSupports() {
  ++step;
  // What a body rests on stays while it sleeps, so that its going can wake the body.
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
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
    const float motion = Length(FromBullet(body.rigid->getLinearVelocity())) * Time::kFixedStep;
    const Bounds reach = Bounds::Between(FromBullet(low) - (motion + kSupportReach),
                                         FromBullet(high) + (motion + kSupportReach));
    const auto consider = [&](int slot) {
      const ColliderGrid::Entry& entry = grid.At(slot);
      if (!entry.collider || entry.isTrigger || !(entry.layer & body.touches)) return;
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
    if (gone || support->lastNeeded + kSupportLinger < step) {
      if (gone) WakeTouching(*support->object);
      dynamics.removeCollisionObject(support->object.get());
      return true;
    }
    if (!support->Matches(entry)) {
      WakeTouching(*support->object);
      dynamics.removeCollisionObject(support->object.get());
      PlaceSupport(*support, entry);
    }
    return false;
  });
}

void Simulation::World::WakeTouching(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() == 0) continue;
    if (manifold.getBody0() == &object) const_cast<btCollisionObject*>(manifold.getBody1())->activate();
    if (manifold.getBody1() == &object) const_cast<btCollisionObject*>(manifold.getBody0())->activate();
  }
}

void Simulation::World::NeedSupport(int slot) {
  const ColliderGrid::Entry& entry = colliderGrid->At(slot);
  std::unique_ptr<Support>& support = supports[slot];
  if (support && support->collider.Get() != entry.collider) {
    dynamics.removeCollisionObject(support->object.get());
    support.reset();
  }
  if (!support) {
    support = std::make_unique<Support>();
    support->collider = entry.collider;
    support->object = std::make_unique<btCollisionObject>();
    support->object->setUserPointer(support.get());
    support->object->setUserIndex(kSupport);
    PlaceSupport(*support, entry);
  }
  support->lastNeeded = step;
}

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

void Simulation::World::PlaceBodies() {
  for (const auto& joint : joints) {
    if (joint->constraint) Project(*joint);
  }
  placing = true;
  for (const auto& owned : bodies) {
    SimulatedBody& body = *owned;
    const btTransform& pose = body.rigid->getWorldTransform();
    SceneObject& object = body.Body().Object();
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

void Simulation::World::Project(const SimulatedJoint& joint) {
  const ConfigurableJoint& settings = *joint.component;
  const bool locked = settings.xMotion == JointMotion::Locked && settings.yMotion == JointMotion::Locked &&
                      settings.zMotion == JointMotion::Locked;
  if (settings.projectionMode != JointProjectionMode::PositionAndRotation || !locked) return;
  const btGeneric6DofSpring2Constraint& constraint = *joint.constraint;
  const btTransform& other = constraint.getRigidBodyA().getWorldTransform();
  btRigidBody& body = *joint.body->rigid;
  btTransform pose = body.getWorldTransform();
  const btVector3 wanted = other * constraint.getFrameOffsetA().getOrigin();
  const btVector3 actual = pose * constraint.getFrameOffsetB().getOrigin();
  if ((wanted - actual).length() <= kProjectionDistance) return;
  pose.setOrigin(pose.getOrigin() + (wanted - actual));
  body.setWorldTransform(pose);
  body.setLinearVelocity(constraint.getRigidBodyA().getLinearVelocity());
}

void Simulation::World::CollectCollisions(std::vector<ContactEvent>& events) {
  std::vector<ContactKey> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* closest = nullptr;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() <= kTouching && (!closest || point.getDistance() < closest->getDistance())) {
        closest = &point;
      }
    }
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
    events.push_back({first, second, false, FromBullet(closest->getPositionWorldOnA()), normal});
    events.push_back({second, first, false, FromBullet(closest->getPositionWorldOnB()), -normal});
  }
  std::ranges::sort(now);
  collisions = std::move(now);
}

void Simulation::World::CollectTriggers(std::vector<ContactEvent>& events) {
  ColliderGrid& grid = *colliderGrid;
  grid.Refresh();
  std::vector<ContactKey> now;
  for (int slot = 0; slot < grid.SlotCount(); ++slot) {
    const ColliderGrid::Entry& trigger = grid.At(slot);
    if (!trigger.collider || !trigger.isTrigger) continue;
    const unsigned stamp = grid.NextStamp();
    const auto test = [&](int otherSlot) {
      const ColliderGrid::Entry& other = grid.At(otherSlot);
      if (otherSlot == slot || !other.collider || std::exchange(other.stamp, stamp) == stamp) return;
      // Two triggers are met once, from the first.
      if (other.isTrigger && otherSlot < slot) return;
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

void Simulation::World::Deliver(const ContactEvent& event) {
  const auto live = [&] {
    return event.self && event.other && event.self->IsActiveAndEnabled() && event.other->IsActiveAndEnabled();
  };
  if (!live()) return;
  std::vector<Ref<ContactListener>> listeners = event.self->Object().GetComponents<ContactListener>();
  const Ref<Rigidbody> body = event.self->AttachedBody();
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

Simulation::Simulation() : world_(std::make_unique<World>()) {
  Engine::Current().AddHook(FramePhase::Simulation, [] { simulation->Step(); });
}

Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& body) {
  auto simulated = std::make_unique<SimulatedBody>(body);
  simulated->Simulated() = true;
  world_->bodyOf[&body] = simulated.get();
  world_->bodies.push_back(std::move(simulated));
  world_->partsChanged = true;
}

void Simulation::Remove(Rigidbody& body) {
  World& world = *world_;
  SimulatedBody* simulated = world.Find(&body);
  if (!simulated) return;
  for (const auto& joint : world.joints) {
    if (joint->body != simulated && joint->connected != simulated) continue;
    world.DropConstraint(*joint);
    joint->body = joint->connected = nullptr;
  }
  for (const Part& part : simulated->parts) world.partOf.erase(part.key);
  if (simulated->rigid) world.dynamics.removeRigidBody(simulated->rigid.get());
  simulated->Simulated() = false;
  world.bodyOf.erase(&body);
  std::erase_if(world.bodies, [&](const auto& owned) { return owned.get() == simulated; });
  world.partsChanged = true;
}

void Simulation::Add(ConfigurableJoint& joint) {
  world_->joints.push_back(std::make_unique<SimulatedJoint>(SimulatedJoint{.component = &joint}));
  world_->joints.back()->TakeRest();
}

void Simulation::Remove(ConfigurableJoint& joint) {
  std::erase_if(world_->joints, [&](const auto& owned) {
    if (owned->component != &joint) return false;
    world_->DropConstraint(*owned);
    return true;
  });
}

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
  const auto involves = [&](const ContactKey& key) {
    return key.first == &collider || key.second == &collider;
  };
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
  world.dynamics.stepSimulation(Time::kFixedStep, 0, Time::kFixedStep);
  world.PlaceBodies();
  std::vector<ContactEvent> events;
  world.CollectCollisions(events);
  world.CollectTriggers(events);
  for (const ContactEvent& event : events) World::Deliver(event);
}

}  // namespace drevomil
