/// Breakable scenery: two hits break it, its pieces fly, it may drop a pick-up, and it sinks away. While it
/// stands it keeps challenge-map enemies off five ground cells.
#pragma once

#include <vector>

#include "battle/IDamageable.h"
#include "battle/PropBase.h"
#include "core/batch/BatchBehaviour.h"
#include "engine/physics/ContactListener.h"

namespace drevomil {

class Collider;
class Rigidbody;
class MeshRenderer;

class Unit : public BatchBehaviour, public IDamageable, public IPropMaster {
 public:
  static void Describe(Schema& schema);
  static constexpr int kHealth = 2;
  static constexpr float kSinkDelay = 2;
  static constexpr float kSinkSeconds = 3;
  static constexpr float kSinkSpeed = 3;

  int UniqueId() const override { return uniqueId_; }
  TDamageable DamageableType() const override { return TDamageable::Unit; }
  Vector3 BodyPosition() const override { return Object().Position() + Vector3(0, 1, 0); }
  Vector3 FeetPosition() const override { return Object().Position(); }
  Vector3 Forward() const override { return Object().Forward(); }
  bool IsAliving() const override { return !isDead_; }
  void OnHurt(Ref<Agent> attacker, const WeaponInfo& wpInfo, const Vector3& hitPoint, const Vector3& hitForce,
              float freezeTime, bool isDrop) override;
  void OnPropPicked() override { IsPropDropped = false; }
  void OnPropDropped() override { IsPropDropped = true; }
  void ForceDespawn() override;

  Quaternion Orientation() const { return Object().Rotation(); }
  /// Whole again.
  void Reset();
  void ForceDestroy(float delay);

  int Health = kHealth;
  bool IsDroppingOff = false;
  bool IsPropDropped = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine DoDeadDelayDestroy(float delay);
  bool IsTree() const;
  bool IsBarrel() const;
  /// The rigid bodies that move when it breaks and sinks.
  std::vector<Ref<Rigidbody>> MovingBodies() const;

  int uniqueId_ = 0;
  bool isDead_ = false;
  std::vector<Ref<Rigidbody>> childRigs_;
  std::vector<Ref<Collider>> childColliders_;
  Ref<Rigidbody> rig_;
  std::vector<Vector3> childPos_;
  std::vector<Quaternion> childRots_;
  Vector3 initPos_{0};
  Quaternion initRot_{1, 0, 0, 0};
};

/// A dead zone: a living actor whose body part touches it dies at once.
class Shrink : public ContactListener {
 public:
  static void Describe(Schema& schema);
  void DoShrink(Collider& other);

 protected:
  void OnTriggerEnter(Collider& other) override { DoShrink(other); }
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace drevomil
