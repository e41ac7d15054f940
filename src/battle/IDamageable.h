/// What weapons can hurt: actors, breakable scenery and pick-ups.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace drevomil {

class Agent;
struct WeaponInfo;

enum class TDamageable { Agent, Unit, Prop };

class IDamageable {
 public:
  virtual ~IDamageable() = default;

  /// Unique among the actors, scenery and pick-ups of a run.
  virtual int UniqueId() const = 0;
  virtual TDamageable DamageableType() const = 0;
  /// Where hits aim.
  virtual Vector3 BodyPosition() const = 0;
  /// Where it stands on the ground.
  virtual Vector3 FeetPosition() const = 0;
  virtual Vector3 Forward() const = 0;
  virtual bool IsAliving() const = 0;
  /// A weapon hit. `freezeTime` is in seconds; a kill by a hit whose `isDrop` is false drops nothing.
  virtual void OnHurt(Ref<Agent> attacker, const WeaponInfo& wpInfo, const Vector3& hitPoint,
                      const Vector3& hitForce, float freezeTime, bool isDrop) = 0;
};

}  // namespace drevomil
