/// The inside of `Simulation`, on Bullet. It is defined over several files by topic: the bodies, the joints,
/// the colliders that bodies come near, and the contacts.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Simulation.h"

namespace drevomil {

class SimulatedBody;

struct Simulation::World {
  /// What a Bullet object stands for: its user index tells which.
  enum PartyKind { kBody = 1, kSupport = 2 };

  /// One of the colliders that make up a body.
  struct Part {
    Ref<Collider> collider;
    /// Its address, by which it is known even once it is gone.
    const Collider* key = nullptr;
    /// In the body's frame.
    Shape local;
    int layer = 0;
    bool isTrigger = false;
    const PhysicsMaterial* material = nullptr;
    /// Among the compound's children; -1 for a trigger, which is not one.
    int child = -1;
  };

  /// A collider without a simulated body, that an awake body has come near.
  struct Support {
    /// Whether it still stands where and as the collider does.
    bool Matches(const ColliderGrid::Entry& entry) const;

    Ref<Collider> collider;
    Shape shape;
    int layer = 0;
    float friction = 0;
    float bounciness = 0;
    int lastNeeded = 0;
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> object;
  };

  struct Joint {
    /// Takes the pose that turns are counted from.
    void TakeRest();

    ConfigurableJoint* component;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    SimulatedBody* body = nullptr;
    SimulatedBody* connected = nullptr;
    /// What the constraint was made for; a change of its frames makes a new one.
    JointSettings madeFor;
    /// What its limits and drives were last set from; a change wakes the bodies.
    JointSettings tunedFor;
    /// The turns of this object and of the connected one when the joint was enabled, or last given another
    /// connected body.
    Quaternion rest{1, 0, 0, 0};
    Quaternion connectedRest{1, 0, 0, 0};
    Ref<Rigidbody> restFor;
  };

  struct ContactEvent {
    Ref<Collider> self;
    Ref<Collider> other;
    bool isTrigger;
    Vector3 point;
    /// Away from `other`.
    Vector3 normal;
  };

  /// A pair of colliders in contact, the same whichever way round they are given.
  using ContactKey = std::pair<const Collider*, const Collider*>;
  static ContactKey KeyOf(const Collider* a, const Collider* b) {
    return a < b ? ContactKey{a, b} : ContactKey{b, a};
  }

  struct Filter final : btOverlapFilterCallback {
    explicit Filter(World& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
      return world.MayTouch(*static_cast<btCollisionObject*>(a->m_clientObject),
                            *static_cast<btCollisionObject*>(b->m_clientObject));
    }
    World& world;
  };

  static btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
  static Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
  static btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
  static Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
  static btTransform Placement(const Quaternion& rotation, const Vector3& position) {
    return btTransform(ToBullet(Normalized(rotation)), ToBullet(position));
  }
  static bool SameShape(const Shape& a, const Shape& b);
  /// Bullet's solid for ours, with where it sits in the frame that ours is given in.
  static std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape, btTransform& placement);
  static float FrictionOf(const Collider& collider);
  static float BouncinessOf(const Collider& collider);

  World();
  ~World();

  SimulatedBody* Find(const Rigidbody* body) const;
  bool MayTouch(const btCollisionObject& a, const btCollisionObject& b) const;

  void SyncBodies();
  std::vector<Part> CollectParts(const SimulatedBody& body) const;
  void Rebuild(SimulatedBody& body, std::vector<Part> parts);
  void Launch(SimulatedBody& body);
  void PlaceBodies();

  void SyncJoints();
  void MakeConstraint(Joint& joint);
  void Tune(Joint& joint);
  void DropConstraint(Joint& joint);
  void Project(const Joint& joint);

  void SyncSupports();
  void NeedSupport(int slot);
  void PlaceSupport(Support& support, const ColliderGrid::Entry& entry);
  void WakeTouching(const btCollisionObject& object);

  const Collider* ColliderOf(const btCollisionObject& object, int child) const;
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
  std::vector<std::unique_ptr<Joint>> joints;
  std::unordered_map<int, std::unique_ptr<Support>> supports;
  std::vector<ContactKey> collisions;
  std::vector<ContactKey> overlaps;
  unsigned gridGeneration = 0;
  bool partsChanged = true;
  bool placing = false;
  int step = 0;
};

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
  std::vector<Simulation::World::Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::unique_ptr<btRigidBody> rigid;
  /// The layers that its solid parts collide with.
  LayerMask touches = 0;
};

}  // namespace drevomil
