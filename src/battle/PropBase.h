/// A dropped pick-up: pooled, stepped by the batch loop, collected by the hero with a short flight, and
/// hurt away by a hit.
#pragma once

#include "battle/IDamageable.h"
#include "core/batch/BatchBehaviour.h"
#include "data/records/MapRecords.h"
#include "engine/scene/Tween.h"

namespace drevomil {

class Rigidbody;

/// Whatever owns a dropped pick-up and wants to hear of it: breakable scenery.
class IPropMaster {
 public:
  virtual ~IPropMaster() = default;
  virtual void OnPropPicked() = 0;
  virtual void OnPropDropped() = 0;
};

class PropBase : public BatchBehaviour, public IDamageable {
 public:
  static void Describe(Schema& schema);

  int UniqueId() const override { return uniqueId_; }
  TDamageable DamageableType() const override { return TDamageable::Prop; }
  Vector3 BodyPosition() const override { return Object().Position() + Vector3(0, 1, 0); }
  Vector3 FeetPosition() const override { return Object().Position(); }
  Vector3 Forward() const override { return Object().Forward(); }
  bool IsAliving() const override { return !isDead; }
  void OnHurt(Ref<Agent> attacker, const WeaponInfo& wpInfo, const Vector3& hitPoint, const Vector3& hitForce,
              float freezeTime, bool isDrop) override;

  void OnUpdate() override;
  /// Back to the pool at once.
  void ForceDespawn() override;

  virtual void Init(const PropInfo& info, Ref<IPropMaster> master);
  virtual void DoPick(Ref<Agent> agent);
  Quaternion Orientation() const { return Object().Rotation(); }
  void ForceDestroy() { ForceDespawn(); }

  PropInfo Info;
  Ref<drevomil::Rigidbody> Rig;
  int DropResult = 0;
  bool IsPicking = false;
  Ref<IPropMaster> Master;
  bool isDead = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int uniqueId_ = 0;
};

/// The pick-up that every pick-up template carries: it flies to its collector and grants itself there.
class PropHandler : public PropBase {
 public:
  static void Describe(Schema& schema);

  void Init(const PropInfo& info, Ref<IPropMaster> master) override;
  void DoPick(Ref<Agent> agent) override;

  /// Engine seconds at `Init`.
  float startTime = 0;

 private:
  void GrantPick(Ref<Agent> agent, int life, int battle);

  Tween flight_;
};

}  // namespace drevomil
